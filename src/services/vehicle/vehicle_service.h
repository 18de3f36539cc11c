// Keeps the vehicle of the show state in line with the content: an existing vehicle, one of its variants, a colour
// that this offers, and a camera that fits. It also remembers the spawn animation and the info boxes' switch.
#pragma once

#include "engine/lifetime/service.h"
#include "model/nullable_string.h"

namespace corvane {

class IActionMap;
class IContentManager;
struct VehicleSettings;

class VehicleService final : public Service {
public:
    VehicleService(IActionMap& actionMap, IContentManager& contentManager);

private:
    void ReinitializeVehicleId();
    void OnActiveVehicleChanged(const NullableString& vehicleId);
    void OnActiveVehicleVariantChanged(const NullableString& variantId);
    void SetVehicleColor(const VehicleSettings* settings, const NullableString& variantId);
    void SetVehicleCameraSettings(const VehicleSettings* settings, const NullableString& variantId);

    IActionMap& actionMap;
    IContentManager& contentManager;
};

}  // namespace corvane
