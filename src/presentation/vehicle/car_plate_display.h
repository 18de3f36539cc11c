// Writes the name of the active model variant on a number plate of its vehicle.
#pragma once

#include "engine/graphics/canvas/canvas_text.h"
#include "model/nullable_string.h"

namespace corvane {

class VehicleDataProvider;

class CarPlateDisplay final : public Component {
public:
    void Read(JsonFields& fields) override;

private:
    void Start() override;
    void ShowVariant(const NullableString& variantId);

    Handle<VehicleDataProvider> vehicleData;
    Handle<CanvasText> carName;
};

}  // namespace corvane
