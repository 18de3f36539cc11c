// A toggle that leaves the animation to other components.
#pragma once

#include "presentation/toggles/animator_toggle.h"

namespace corvane {

class IMethodCallbackToggle {
public:
    virtual ~IMethodCallbackToggle() = default;
    virtual void OnEnableCall(Seconds duration) = 0;
    virtual void OnDisableCall(Seconds duration) = 0;
};

// Calls every IMethodCallbackToggle on the listed objects.
class CallbackAnimatorToggle final : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override { CallAll(&IMethodCallbackToggle::OnEnableCall); }
    void PlayOutAnimation() override { CallAll(&IMethodCallbackToggle::OnDisableCall); }

    void CallAll(void (IMethodCallbackToggle::*call)(Seconds)) const;

    std::vector<Handle<SceneObject>> callbackToggles;
    Seconds animationDuration = DefaultDuration;
};

// Stretches its object to another scale when it is called, and back.
class ScaleCallbackToggle final : public Component, public IMethodCallbackToggle {
public:
    void OnEnableCall(Seconds duration) override { ScaleTo(targetScale, duration); }
    void OnDisableCall(Seconds duration) override { ScaleTo(restScale, duration); }

    void Read(JsonFields& fields) override;

private:
    void ScaleTo(Vector3 scale, Seconds duration);

    Vector3 targetScale{1};
    Vector3 restScale{1};
    Tween scaling;
};

}  // namespace corvane
