/*
 * Switches objects on and off together with the spawn animations of the controllers on and beneath
 * them. Show activates the objects and then plays the animations. Hide goes the other way round:
 * the despawn runs first, and its completion switches the objects off. The derived toggles only
 * choose which of the two belongs to playing in and which to playing out.
 */
#include "presentation/toggles/object_toggles.h"

#include "state/orin_redux.h"

namespace corvane {

void BaseObjectAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    objects = ReadTargets<SceneObject>(fields, "objectToAnimate", "extraObjectsToAnimate");
    fields.Optional("animationDuration", animationDuration);
}

void BaseObjectAnimatorToggle::OnCreated() {
    for (auto* object : Present(objects)) {
        for (auto* controller : object->GetComponentsInChildren<SpawnAnimationController>(Search::IncludeInactive)) {
            // A child that is switched off itself stays hidden when its object is shown, so its
            // controller is left out. The listed object may be inactive now, because Show
            // activates it.
            const bool showsWithObject = &controller->Object() == object || controller->Object().IsActiveSelf();
            // If one listed object lies beneath another, the search meets the same controller
            // twice, and it must not be played twice.
            if (showsWithObject && std::ranges::count(Present(controllers), controller) == 0)
                controllers.emplace_back(controller);
        }
    }
}

void BaseObjectAnimatorToggle::Start() {
    parentVehicleId = OrinRedux::State().VehicleState.ActiveVehicleId;
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId).Subscribe(Lifetime(), [this](const auto&) {
        if (OrinRedux::State().VehicleState.ActiveVehicleId == parentVehicleId) return;
        // Set before DespawnAll, which reads it. It replaces the configured duration for good.
        animationDuration = AnimationConstants::VehicleSpawnAnimationDuration;
        DespawnAll();
    });
}

void BaseObjectAnimatorToggle::Show() {
    SetObjectsActive(true);
    for (auto* controller : Present(controllers))
        controller->PlaySpawnAnimation({.Duration = animationDuration}).Forget(Lifetime());
}

void BaseObjectAnimatorToggle::Hide() {
    const auto canDespawn = [](const auto* controller) {
        return controller->Initialized() && !controller->IsDespawning();
    };
    // One controller that can despawn is enough to take the animated way. With no controllers, or
    // when each is uninitialised or already despawning, the objects go off at once.
    if (std::ranges::any_of(Present(controllers), canDespawn)) return DespawnAll();
    SetObjectsActive(false);
}

void BaseObjectAnimatorToggle::DespawnAll() {
    // Every controller gets the same duration and the same callback, and the first to complete
    // switches off all the objects. Without controllers nothing happens here, so a change of
    // vehicle leaves plain objects as they are.
    const SpawnOptions options{.OnComplete = [this] { SetObjectsActive(false); }, .Duration = animationDuration};
    for (auto* controller : Present(controllers)) {
        if (!controller->IsDespawning()) controller->PlayDespawnAnimation(options).Forget(Lifetime());
    }
}

void BaseObjectAnimatorToggle::SetObjectsActive(bool active) const {
    for (auto* object : Present(objects)) object->SetActive(active);
}

void ObjectAnimatorToggleOffOnce::Read(JsonFields& fields) {
    BaseObjectAnimatorToggle::Read(fields);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("playOnDisable", playOnDisable);
}

void ObjectAnimatorToggleOffOnce::PlayInAnimation() {
    if (playOnEnable) Hide();
}

void ObjectAnimatorToggleOffOnce::PlayOutAnimation() {
    if (playOnDisable) Show();
}

}  // namespace corvane
