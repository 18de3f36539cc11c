// The models of sliders: one that reports every move, and one that also reports at a pace fit for requests.
#pragma once

#include "engine/time/seconds.h"
#include "ui/controls/control.h"

namespace corvane {

struct SliderRange {
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
};

// Values are kept within the range.
class Slider : public Control {
public:
    Slider(Control* parent, std::string name, SliderRange range = {});

    float Value() const { return value.Get(); }
    void SetRange(SliderRange range);
    virtual void SetValueWithoutNotify(float newValue) { value.Set(Fit(newValue)); }

    // The operator's move. A hidden or blocked slider ignores it.
    void Slide(float newValue);

    void Receive(std::string_view command, const Json& argument) override;

    Event<float> OnValueChanged;

private:
    void KeepWithin(SliderRange range);
    float Fit(float wanted) const;

    Property<float> minValue{this, "minValue"};
    Property<float> maxValue{this, "maxValue"};
    Property<float> value{this, "value"};
    bool wholeNumbers = false;
};

class DelayedSlider final : public Slider {
public:
    static constexpr Seconds ValueChangeCheckInterval{0.1};

    DelayedSlider(Control* parent, std::string name, SliderRange range = {});

    void SetValueWithoutNotify(float newValue) override;

    // The operator's value, at most once per interval. The last one is never lost.
    Event<float> OnPointerUpValueChangedDelayed;

private:
    float currentValue;
};

}  // namespace corvane
