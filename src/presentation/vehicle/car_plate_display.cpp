/*
 * Keeps the text of a plate in step with the active model variant. Start needs the vehicle data
 * that Read has found, and without it the plate keeps its text.
 */
#include "presentation/vehicle/car_plate_display.h"

#include "engine/scene/scene_references.h"
#include "presentation/vehicle/vehicle_data_provider.h"
#include "state/orin_redux.h"

namespace corvane {

void CarPlateDisplay::Read(JsonFields& fields) {
    fields.Required("carName", carName);
    // The provider above this object is looked up first, so that an authored field can replace it.
    vehicleData = Object().GetComponentInParent<VehicleDataProvider>();
    fields.Optional("vehicleData", vehicleData);
}

void CarPlateDisplay::Start() {
    if (!vehicleData) return;
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleModelVariantId,
           [this](const NullableString& variantId) { ShowVariant(variantId); });
}

void CarPlateDisplay::ShowVariant(const NullableString& variantId) {
    const auto& variants = vehicleData->AvailableModelVariants();
    const auto variant = std::ranges::find(variants, variantId, &VehicleModelVariantSettings::VehicleModelVariantId);
    if (variant != variants.end()) {
        carName->Text = variant->VehiclePlateName();
    } else if (variants.empty()) {
        carName->Text = vehicleData->VehiclePlateName();
    }
}

}  // namespace corvane
