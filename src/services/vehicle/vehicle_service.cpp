/*
 * Reacts to changes in the state and the content with further requests on the action map. A new
 * domain leads to a vehicle, a new vehicle to its first variant, and a new variant to colour and
 * camera, each step being set off by the state change the previous one asks for. Two preferences
 * are read into the state at the start and written back when they change.
 */
#include "services/vehicle/vehicle_service.h"

#include "content/domains/i_content_manager.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/vehicle/vehicle_constants.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

namespace Keys = PreferenceKeyConstants;

VehicleService::VehicleService(IActionMap& actionMap, IContentManager& contentManager)
    : actionMap(actionMap), contentManager(contentManager) {
    // Stored preferences are requested before the observers further down are set up, since these
    // write the same keys.
    actionMap.RequestSetSpawnAnimationType(
        Tessel::GetEnum(Keys::VehicleSpawnAnimationType, VehicleConstants::DefaultVehicleSpawnAnimationType));
    actionMap.RequestSetVehicleInfoBoxedEnabled(
        Tessel::GetBool(Keys::VehicleInfoBoxesEnabled, VehicleConstants::DefaultVehicleInfoBoxesEnabled));

    const auto on = [this](auto field, auto handler) {
        Observe(&VeloraState::VehicleState, field).Subscribe(Lifetime(), handler);
    };
    contentManager.DomainSubject().DistinctUntilChanged().Subscribe(Lifetime(),
                                                                    [this](const auto&) { ReinitializeVehicleId(); });
    on(&VehicleState::ActiveVehicleId, [this](const NullableString& id) { OnActiveVehicleChanged(id); });
    on(&VehicleState::ActiveVehicleModelVariantId,
       [this](const NullableString& id) { OnActiveVehicleVariantChanged(id); });
    on(&VehicleState::SpawnAnimationType,
       [](SpawnAnimationType type) { Tessel::SetEnum(Keys::VehicleSpawnAnimationType, type); });
    on(&VehicleState::InfoBoxesEnabled, [](bool enabled) { Tessel::SetBool(Keys::VehicleInfoBoxesEnabled, enabled); });
}

void VehicleService::ReinitializeVehicleId() {
    auto vehicleId = OrinRedux::State().VehicleState.ActiveVehicleId;
    // The current vehicle is kept if the content knows it; otherwise the first in sorted order is
    // taken, or an empty id when there are none.
    if (!contentManager.DomainSettings()->GetVehicleSettings(vehicleId)) {
        const auto vehicles = contentManager.GetSortedAvailableVehicles();
        vehicleId = vehicles.empty() ? "" : vehicles.front()->VehicleId;
    }
    actionMap.RequestSetActiveVehicle(vehicleId);
}

void VehicleService::OnActiveVehicleChanged(const NullableString& vehicleId) {
    const auto* settings = contentManager.DomainSettings()->GetVehicleSettings(vehicleId);
    if (settings && !settings->AvailableModelVariants.empty()) {
        // Colour and camera follow from the variant.
        return actionMap.RequestSetActiveVehicleModelVariant(
            settings->AvailableModelVariants.front().VehicleModelVariantId);
    }
    // With no variant to ask for, colour and camera have to be handled directly.
    SetVehicleColor(settings, "");
    SetVehicleCameraSettings(settings, "");
}

void VehicleService::OnActiveVehicleVariantChanged(const NullableString& variantId) {
    const auto& vehicleId = OrinRedux::State().VehicleState.ActiveVehicleId;
    if (IsNullOrEmpty(vehicleId)) return;
    const auto* settings = contentManager.DomainSettings()->GetVehicleSettings(vehicleId);
    SetVehicleColor(settings, variantId);
    SetVehicleCameraSettings(settings, variantId);
}

void VehicleService::SetVehicleColor(const VehicleSettings* settings, const NullableString& variantId) {
    const auto colors = settings ? settings->GetVehicleVariantExteriorMaterials(variantId, true)
                                 : std::vector<VehicleExteriorMaterial>();
    const auto& activeColorId = OrinRedux::State().VehicleState.ActiveExteriorColorId;
    // The chosen colour survives a change of variant if the new one offers it. Without a variant
    // id the default is requested even then.
    if (!IsNullOrEmpty(variantId) && std::ranges::count(colors, activeColorId, &VehicleExteriorMaterial::ColorId) > 0)
        return;
    // Null settings give an empty list, so the pointer is not used in that case.
    actionMap.RequestSetVehicleExteriorColor(
        colors.empty() ? "" : settings->GetVehicleDefaultExteriorMaterialColorId(variantId));
}

void VehicleService::SetVehicleCameraSettings(const VehicleSettings* settings, const NullableString& variantId) {
    const auto* dimensions = settings ? settings->GetVehicleDimensions(variantId) : nullptr;
    if (!dimensions) return;
    const auto footprint =
        Vector3(dimensions->Width, 0, dimensions->Length) / VehicleConstants::DimensionsScaleMultiplier;
    // Half the footprint is added to the centre to reach a corner, whose distance from the origin
    // goes out with the centre's height. A centre of (0, 1, 0) and a footprint of 2 by 4 give the
    // corner (1, 1, 2) and a length of about 2.45.
    const auto corner = dimensions->Center + footprint * 0.5f;
    actionMap.RequestSetVehicleCameraSettings({dimensions->Center.y, glm::length(corner)});
}

}  // namespace corvane
