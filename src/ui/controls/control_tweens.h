// Tweens of controls. They end with the control, and Tweens::Kill(control) stops them.
#pragma once

#include "engine/tweens/tweens.h"
#include "ui/controls/control.h"

namespace corvane {

inline Tween FadeTo(Control& control, float alpha, Seconds duration) {
    return Tweens::Property(control, &Control::Alpha, &Control::SetAlpha, alpha, duration);
}

template <class T>
Tween TweenTo(Control& owner, Property<T>& property, T value, Seconds duration) {
    return Tweens::To(owner, [&] { return property.Get(); }, [&](T step) { property.Set(step); }, value, duration);
}

}  // namespace corvane
