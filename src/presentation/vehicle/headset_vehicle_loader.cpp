/*
 * Loads the active vehicle when the content is synchronised, and passes its coming and going on to
 * the listeners of ISpawner. The id and the sync status may arrive in either order. An id that
 * comes before Done is only logged, and Done then loads whichever id the state holds at that
 * moment.
 */
#include "presentation/vehicle/headset_vehicle_loader.h"

#include "assets/sync/headset_asset_syncer.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

Task<> Finished() {
    co_return;
}

}  // namespace

void HeadsetVehicleLoader::Start() {
    const auto& syncStatus = ServiceLocator::Get<HeadsetAssetSyncer>().SyncStatusSubject();
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId)
        .Subscribe(Lifetime(), [this, &syncStatus](const NullableString& id) {
            if (syncStatus.Value() == AssetSyncStatus::Done) return LoadVehicle(id);
            DebugConsole::LogInfo(LogScope::Vehicle,
                                  "HeadsetVehicleLoader not loading vehicle, waiting for HeadsetAssetSyncer");
        });
    syncStatus.Subscribe(Lifetime(), [this](AssetSyncStatus status) {
        if (status == AssetSyncStatus::Done) LoadVehicle(OrinRedux::State().VehicleState.ActiveVehicleId);
    });
}

Task<> HeadsetVehicleLoader::Present(SpawnAnimationController& animation, CancellationToken token) {
    // Not awaited: the vehicle must be announced before it is drawn, in case it may not be seen yet.
    animation.PlaySpawnAnimation({.Token = token}).Forget(Lifetime());
    // The task is already complete, so a caller that awaits it goes on while the animation still
    // runs.
    return Finished();
}

void HeadsetVehicleLoader::OnVehicleShown(VehicleDataProvider* vehicle) {
    // Listeners must expect null, which is announced when there is no vehicle.
    objectSpawned.Emit(vehicle ? &vehicle->Object() : nullptr);
}

void HeadsetVehicleLoader::OnVehicleLeaving(VehicleDataProvider& vehicle) {
    objectDestroyed.Emit(&vehicle.Object());
}

}  // namespace corvane
