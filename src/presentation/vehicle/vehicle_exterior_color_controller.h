// Has its vehicle painted in the active colour, and asks for the next colour on a pinch or a key.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/seconds.h"
#include "model/vehicle/vehicle_settings.h"

namespace corvane {

class VehicleDataProvider;

class VehicleExteriorColorController final : public Component {
public:
    static constexpr Seconds PinchTimeout{1};

private:
    void Start() override;

    void OnColorChanged(const NullableString& colorId);
    void RequestNextColor();

    Handle<VehicleDataProvider> vehicleDataProvider;
    // Those of the active variant, in the order in which they are offered.
    std::vector<VehicleExteriorMaterial> exteriorColors;
    NullableString currentColorId;
    bool pinchingAllowed = true;
};

}  // namespace corvane
