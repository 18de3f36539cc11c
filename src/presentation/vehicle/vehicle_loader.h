// Puts the active vehicle into the tablet's show, once the tablet has synchronised its own content. It also preloads
// the first vehicles of the picker, and keeps the show state's list of vehicles and their loading states.
#pragma once

#include "presentation/vehicle/vehicle_loader_base.h"

namespace corvane {

class IDomain;

class VehicleLoader final : public VehicleLoaderBase {
public:
    static constexpr Seconds LoadVehicleBatchTimeoutSeconds{20};
    static constexpr Seconds PreloadDelay{5.2};

    using VehicleLoaderBase::VehicleLoaderBase;

    // Null when there is no vehicle.
    const Event<VehicleDataProvider*>& OnHeroVehicleLoaded() const { return heroVehicleLoaded; }

private:
    void Start() override;
    Task<> Present(SpawnAnimationController& animation, CancellationToken token) override;
    void OnVehicleShown(VehicleDataProvider* vehicle) override { heroVehicleLoaded.Emit(vehicle); }
    void OnLoadFailed(const std::string& displayName) override;

    void InitializeVehicleInfosState(const IDomain& domain);
    void OnFirstSynchronisation();
    void OnAssetLoadingStatusChanged(const AssetLoadingStatus& status);
    void LoadVehiclesBatch();

    Event<VehicleDataProvider*> heroVehicleLoaded;
};

}  // namespace corvane
