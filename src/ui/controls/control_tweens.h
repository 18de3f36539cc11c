// Tweens of controls. They end with the control, and Tweens::Kill(control) stops them.
#pragma once

#include <algorithm>

#include "engine/math/math.h"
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

namespace RectTweenExtensions {

// Moves a rectangle's lower-left offset, which its owner holds in two properties, in a straight line from where it is
// at this call to the end. The caller may ease it further; an ease that overshoots still stops at either end.
inline Tween TweenOffsetMin(Control& owner, Property<float>& offsetMinX, Property<float>& offsetMinY, Vector2 endOffset,
                            Seconds duration) {
    const Vector2 start{offsetMinX.Get(), offsetMinY.Get()};
    return Tweens::Run(owner, duration, [=, &offsetMinX, &offsetMinY](float ratio) {
        const Vector2 offset = start + (endOffset - start) * std::clamp(ratio, 0.0f, 1.0f);
        offsetMinX.Set(offset.x);
        offsetMinY.Set(offset.y);
    });
}

}  // namespace RectTweenExtensions

}  // namespace corvane
