// Toggles that show and hide objects, with the spawn animations that those have.
#pragma once

#include "model/nullable_string.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "presentation/toggles/animator_toggle.h"

namespace corvane {

// An object with a Spawnable of its own does not fade with its vehicle, so this also despawns it when the vehicle goes.
class BaseObjectAnimatorToggle : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

protected:
    void Show();
    void Hide();

private:
    void OnCreated() override;
    void Start() override;

    void DespawnAll();
    void SetObjectsActive(bool active) const;

    std::vector<Handle<SceneObject>> objects;
    Seconds animationDuration = DefaultDuration;
    std::vector<Handle<SpawnAnimationController>> controllers;
    NullableString parentVehicleId;
};

class ObjectAnimatorToggleOn final : public BaseObjectAnimatorToggle {
    void PlayInAnimation() override { Show(); }
    void PlayOutAnimation() override { Hide(); }
};

class ObjectAnimatorToggleOff final : public BaseObjectAnimatorToggle {
    void PlayInAnimation() override { Hide(); }
    void PlayOutAnimation() override { Show(); }
};

// Either half of ObjectAnimatorToggleOff, for objects that another trigger brings back or takes away.
class ObjectAnimatorToggleOffOnce final : public BaseObjectAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    bool playOnEnable = false;
    bool playOnDisable = false;
};

}  // namespace corvane
