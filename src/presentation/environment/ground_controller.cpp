/*
 * Picks the first of four grounds that is larger than the active vehicle and swaps to it between a
 * despawn and a spawn animation. Changes of the vehicle state and of the domain both lead to
 * ChooseVariant, which starts a switch only if the choice differs. The choice is stored at once,
 * while the visible object follows when the despawn has ended.
 */
#include "presentation/environment/ground_controller.h"

#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/scene/scene_references.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "state/orin_redux.h"

namespace corvane {

void GroundVariantInfo::Read(JsonFields& fields) {
    fields.Required("object", Object);
    fields.Required("width", Width);
    fields.Required("length", Length);
}

void GroundController::Read(JsonFields& fields) {
    fields.Optional("basicGroundOffset", basicGroundOffset);
    auto* variant = allGrounds.begin();
    // The order matters: ChooseVariant takes the first ground that fits and falls back to the
    // last, so the sizes have to grow along this list.
    for (const auto* name : {"smallGround", "mediumGround", "largeGround", "extraLargeGround"})
        fields.Required(name, *variant++);
    // Checked while reading, because the switch uses that component without testing for it.
    if (!Object().GetComponent<SpawnAnimationController>())
        fields.Node().Fail("needs a SpawnAnimationController beside it");
}

void GroundController::OnCreated() {
    ActivateCurrentVariant();
}

void GroundController::Start() {
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const auto&) { ChooseVariant(); });
    ServiceLocator::Get<IContentManager>().DomainSubject().Subscribe(Lifetime(),
                                                                     [this](const auto&) { ChooseVariant(); });
}

void GroundController::ChooseVariant() {
    const auto& state = OrinRedux::State().VehicleState;
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* vehicle = domain->GetVehicleSettings(state.ActiveVehicleId);
    const auto* dimensions = vehicle ? vehicle->GetVehicleDimensions(state.ActiveVehicleModelVariantId) : nullptr;
    // A vehicle or variant without known dimensions keeps the current ground.
    if (!dimensions) return;

    // The last ground is left out of the search, so its position is the result when no other fits.
    // Both sizes have to be strictly larger: a vehicle 5 long does not fit a ground 5 long.
    const auto* candidate =
        std::find_if(allGrounds.begin(), allGrounds.end() - 1, [&](const GroundVariantInfo& ground) {
            return ground.Width > dimensions->Width && ground.Length > dimensions->Length;
        });
    // Restart cancels a switch that is still despawning, which then ends in the catch below and
    // leaves the rest to the newer one.
    if (std::exchange(currentGroundVariant, candidate) != candidate)
        SwitchToCurrentVariant(switching.Restart()).Forget(Lifetime());
}

Task<> GroundController::SwitchToCurrentVariant(CancellationToken token) {
    auto& animation = *Object().GetComponent<SpawnAnimationController>();
    try {
        co_await animation.PlayDespawnAnimation({.Token = token});
    } catch (const OperationCancelled&) {
        // A newer size is on its way, and shows itself.
        DebugConsole::LogInfo(LogScope::Vehicle,
                              "Cancelled loading ground size: '" + currentGroundVariant->Object->Name() + "'");
        co_return;
    }
    // Also when someone else has taken over the animation meanwhile: that one needs a size to show.
    ActivateCurrentVariant();
    // Not if the ground has been sent off in the frame between.
    if (!animation.IsDespawning()) animation.PlaySpawnAnimation().Forget(Lifetime());
}

void GroundController::ActivateCurrentVariant() {
    // As long as no variant is chosen, this hides all the grounds.
    for (const auto& ground : allGrounds)
        ground.Object->SetActive(currentGroundVariant && ground.Object == currentGroundVariant->Object);
}

}  // namespace corvane
