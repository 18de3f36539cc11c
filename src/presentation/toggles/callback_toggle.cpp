/*
 * Passes a toggle's plays on to listeners on other objects, giving each the same duration; one
 * such listener scales its own object.
 */
#include "presentation/toggles/callback_toggle.h"

namespace corvane {

void CallbackAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Optional("callbackToggles", callbackToggles);
    fields.Optional("animationDuration", animationDuration);
}

void CallbackAnimatorToggle::CallAll(void (IMethodCallbackToggle::*call)(Seconds)) const {
    for (const auto* object : Present(callbackToggles)) {
        for (auto* listener : object->GetComponents<IMethodCallbackToggle>()) (listener->*call)(animationDuration);
    }
}

void ScaleCallbackToggle::Read(JsonFields& fields) {
    fields.Required("targetScale", targetScale);
    // Measured once, before any stretch, so that a play interrupted halfway still returns to the
    // original scale.
    restScale = Transform().LocalScale();
}

void ScaleCallbackToggle::ScaleTo(Vector3 scale, Seconds duration) {
    // A stretch still under way would otherwise work against the new one.
    scaling.Kill();
    scaling = Tweens::LocalScale(Transform(), scale, duration).SetEase(Ease::InOutQuad).EndWith(Lifetime());
}

}  // namespace corvane
