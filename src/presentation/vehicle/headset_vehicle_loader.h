// Puts the active vehicle into a headset's show, whenever the headset's content is synchronised.
#pragma once

#include "presentation/spawning/i_spawner.h"
#include "presentation/vehicle/vehicle_loader_base.h"

namespace corvane {

class HeadsetVehicleLoader final : public VehicleLoaderBase, public ISpawner {
public:
    using VehicleLoaderBase::VehicleLoaderBase;

private:
    void Start() override;
    Task<> Present(SpawnAnimationController& animation, CancellationToken token) override;
    void OnVehicleShown(VehicleDataProvider* vehicle) override;
    void OnVehicleLeaving(VehicleDataProvider& vehicle) override;
};

}  // namespace corvane
