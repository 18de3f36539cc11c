/*
 * Publishes the domain's vehicles with their loading states, and feeds the active vehicle's id to
 * the base class, which does the loading and swapping. The list follows each change of domain at
 * once, while loading waits for the first finished synchronisation. From then on the cache shared
 * with the base reports its progress to the state, and a batch of vehicles is preloaded after a
 * delay.
 */
#include "presentation/vehicle/vehicle_loader.h"

#include "assets/sync/control_asset_syncer.h"
#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "model/notifications/i_toasts.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

void VehicleLoader::Start() {
    ServiceLocator::Get<IContentManager>().DomainSubject().DistinctUntilChanged().Subscribe(
        Lifetime(), [this](const auto& domain) { InitializeVehicleInfosState(*domain); });
    // The filter has to come before Take, or the first status of another kind would use up the
    // single pass. Take keeps later synchronisations from subscribing everything a second time.
    ServiceLocator::Get<ControlAssetSyncer>()
        .SyncStatusSubject()
        .Where([](AssetSyncStatus status) { return status == AssetSyncStatus::Done; })
        .Take(1)
        .Subscribe(Lifetime(), [this](AssetSyncStatus) { OnFirstSynchronisation(); });
}

// The base awaits the returned task, so OnHeroVehicleLoaded fires for a new vehicle only after its
// animation has ended.
Task<> VehicleLoader::Present(SpawnAnimationController& animation, CancellationToken token) {
    return animation.PlaySpawnAnimation({.Token = token});
}

// Reached on a timeout or an error, but not when a newer request has replaced the load.
void VehicleLoader::OnLoadFailed(const std::string& displayName) {
    ServiceLocator::Get<IToasts>().ShowToastLocalized(ToastType::Warning, "Toasts/Vehicles/LoadingError", displayName);
}

void VehicleLoader::InitializeVehicleInfosState(const IDomain& domain) {
    const auto loaded = vehicleCache.GetLoadedItems();
    VehicleInfoListState list;
    for (const auto& vehicle : domain.AvailableVehicles()) {
        // The new list replaces the states in the show state, so vehicles that are already in the
        // cache must be entered as loaded here.
        const bool isLoaded =
            std::ranges::count(loaded, vehicle->AssetReference, &AddressableCacheItem::AssetReference) > 0;
        list.VehicleInfos.push_back(
            {vehicle->VehicleId, isLoaded ? AssetLoadingState::Loaded : AssetLoadingState::Unloaded});
    }
    ServiceLocator::Get<IActionMap>().RequestSetAllVehicleInfos(list);
}

// The status handler is attached first, so that it hears of the loads which the next two steps
// start. A load of the active vehicle gets a head start of PreloadDelay on the batch.
void VehicleLoader::OnFirstSynchronisation() {
    vehicleCache.OnAssetLoadingStatusChanged().Subscribe(
        Lifetime(), [this](const auto& status) { OnAssetLoadingStatusChanged(status); });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleId,
           [this](const NullableString& id) { LoadVehicle(id); });
    Timers::After(Lifetime(), PreloadDelay, [this] { LoadVehiclesBatch(); });
}

void VehicleLoader::OnAssetLoadingStatusChanged(const AssetLoadingStatus& status) {
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    // A status names only an asset, so the vehicle is found by comparing references. An asset that
    // belongs to no vehicle of the current domain is ignored.
    for (const auto& vehicle : domain->AvailableVehicles()) {
        if (vehicle->AssetReference != status.AssetReference) continue;
        ServiceLocator::Get<IActionMap>().RequestSetVehicleLoadingState(vehicle->VehicleId, status.LoadingState);
        DebugConsole::LogInfo(LogScope::Vehicle, Format("Vehicle loading state {0} changed to: {1}",
                                                        vehicle->DisplayName, status.LoadingState));
        return;
    }
}

void VehicleLoader::LoadVehiclesBatch() {
    std::vector<AssetReference> references;
    for (const auto& vehicle : ServiceLocator::Get<IContentManager>().GetSortedAvailableVehicles()) {
        // Stops adding at the cache's capacity: of six sorted vehicles, the first four are
        // preloaded.
        if (references.size() < VehicleCacheSize) references.push_back(vehicle->AssetReference);
    }
    vehicleCache.LoadAssetBatch(std::move(references), LoadVehicleBatchTimeoutSeconds);
}

}  // namespace corvane
