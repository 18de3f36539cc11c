/*
 * Rounds, if asked, and clamps a value into the slider's range before storing it. Slide, the
 * operator's path, raises OnValueChanged, while SetValueWithoutNotify stores silently. The delayed
 * slider polls on a timer and reports a value that differs from the last one it knew.
 */
#include "ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"
#include "engine/tasks/timers.h"

namespace corvane {

Slider::Slider(Control* parent, std::string name, SliderRange range) : Control(parent, std::move(name)) {
    KeepWithin(range);
    value.Set(Fit(Value()));
}

void Slider::SetRange(SliderRange range) {
    KeepWithin(range);
    // The call is virtual, so a DelayedSlider does not report a value that only the new range has
    // changed.
    SetValueWithoutNotify(Value());
}

void Slider::KeepWithin(SliderRange range) {
    // The negated test also refuses NaN limits, which a test for Min >= Max would let through.
    if (!(range.Min < range.Max)) throw std::invalid_argument("The range of the slider '" + Name() + "' is empty");
    minValue.Set(range.Min);
    maxValue.Set(range.Max);
    wholeNumbers = range.WholeNumbers;
}

void Slider::Slide(float newValue) {
    newValue = Fit(newValue);
    if (!AcceptsInput() || newValue == Value()) return;
    value.Set(newValue);
    OnValueChanged.Emit(newValue);
}

void Slider::Receive(std::string_view command, const Json& argument) {
    if (command != "slide") return Control::Receive(command, argument);
    // The argument is a fraction of the range: 0.25 on a range of 0 to 8 slides to 2.
    Slide(Lerp(minValue.Get(), maxValue.Get(), argument.get<float>()));
}

float Slider::Fit(float wanted) const {
    // Clamping alone would let NaN through.
    if (std::isnan(wanted)) return minValue.Get();
    return std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue.Get(), maxValue.Get());
}

DelayedSlider::DelayedSlider(Control* parent, std::string name, SliderRange range)
    : Slider(parent, std::move(name), range), currentValue(Value()) {
    Timers::Every(Lifetime(), ValueChangeCheckInterval, [this] {
        if (Approximately(Value(), currentValue)) return;
        // Set before the event, so that a listener's own Slide still counts as a change at the
        // next check.
        currentValue = Value();
        OnPointerUpValueChangedDelayed.Emit(Value());
    });
}

void DelayedSlider::SetValueWithoutNotify(float newValue) {
    Slider::SetValueWithoutNotify(newValue);
    currentValue = Value();
}

}  // namespace corvane
