// What the tablet's and the headset's vehicle loader have in common: the old vehicle fades out while the new one
// loads, and each request cancels the one before.
#pragma once

#include "assets/bundles/addressable_cache.h"
#include "model/vehicle/vehicle_settings.h"
#include "presentation/vehicle/vehicle_data_provider.h"

namespace corvane {

class SpawnAnimationController;

class VehicleLoaderBase : public Component {
public:
    static constexpr int VehicleCacheSize = 4;
    static constexpr Seconds LoadVehicleTimeoutSeconds{10};

    explicit VehicleLoaderBase(SceneObject& vehicleParent)
        : vehicleCache(VehicleCacheSize), vehicleParent(vehicleParent) {}
    // Takes its models from somewhere else than the bundle system.
    VehicleLoaderBase(SceneObject& vehicleParent, AddressableCache::Loader loader)
        : vehicleCache(VehicleCacheSize, std::move(loader)), vehicleParent(vehicleParent) {}

protected:
    // Does nothing for the id that was asked for last. No id, or an empty one, empties the show.
    void LoadVehicle(const NullableString& vehicleId);

    // Plays the new instance's spawn animation, and waits for it or not.
    virtual Task<> Present(SpawnAnimationController& animation, CancellationToken token) = 0;
    // Null when there is to be no vehicle.
    virtual void OnVehicleShown(VehicleDataProvider* vehicle) = 0;
    virtual void OnVehicleLeaving(VehicleDataProvider&) {}
    virtual void OnLoadFailed(const std::string& /*displayName*/) {}

    AddressableCache vehicleCache;

private:
    void OnDestroyed() override;

    Task<> ChangeVehicle(NullableString vehicleId);
    Task<> SpawnVehicle(const VehicleSettings* settings, CancellationToken token);
    Task<std::shared_ptr<SceneTemplate>> LoadVehicleFromCache(const VehicleSettings* settings, CancellationToken token);
    Task<> DespawnCurrentVehicle(CancellationToken token);

    Handle<SceneObject> vehicleParent;
    CancellationSource loading;
    NullableString currentVehicleId;
    Handle<VehicleDataProvider> currentVehicle;
    AssetReference currentVehicleAsset;
};

}  // namespace corvane
