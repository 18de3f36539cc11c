/*
 * Follows the vehicle state and offers the active variant's colours, with one tab for each type of
 * colour. A new vehicle or variant regroups the colours, rebuilds the tabs and settles whether the
 * view is shown, whereas a new colour alone just opens the tab that holds it. Tabs and
 * materialsByType share their indices, so ListColors has to run before RebuildTabs, and both
 * before a tab is activated.
 */
#include "views/colors/vehicle_exterior_color_view.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "core/utilities/find_first.h"
#include "state/orin_redux.h"

namespace corvane {

void VehicleExteriorColorView::Initialize() {
    SetViewVisibility(false);
    // Applies the present state at once. Should the subscription deliver the same state again, the
    // comparison in the handler drops it.
    OnVehicleStateChanged(OrinRedux::State().VehicleState);
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const VehicleState& state) {
        OnVehicleStateChanged(state);
    });
}

void VehicleExteriorColorView::OnVehicleStateChanged(const VehicleState& state) {
    const bool isOtherModel =
        state.ActiveVehicleId != currentVehicleId || state.ActiveVehicleModelVariantId != currentVehicleModelVariantId;
    // Other changes must leave alone the tab in which the operator is browsing.
    if (!isOtherModel && state.ActiveExteriorColorId == currentColorId) return;
    // Stored before the steps below, as ListColors reads the vehicle and variant from these
    // fields.
    currentVehicleId = state.ActiveVehicleId;
    currentVehicleModelVariantId = state.ActiveVehicleModelVariantId;
    currentColorId = state.ActiveExteriorColorId;

    if (isOtherModel) {
        ListColors();
        RebuildTabs();
        // Shown only if there is a choice: two types, or one type with two colours. One single
        // colour, or none, hides the view.
        SetViewVisibility(materialsByType.size() > 1 ||
                          (!materialsByType.empty() && materialsByType[0].Materials.size() > 1));
    }
    if (IsVisible()) ActivateTypeOf(currentColorId);
}

void VehicleExteriorColorView::ListColors() {
    materialsByType.clear();
    const auto* vehicle = ServiceLocator::Get<IContentManager>().DomainSettings()->GetVehicleSettings(currentVehicleId);
    // Leaves the list empty, which gives no tabs and a hidden view.
    if (!vehicle) return;
    for (auto& material : vehicle->GetVehicleVariantExteriorMaterials(currentVehicleModelVariantId, /*sort=*/true)) {
        // Types keep the order in which they first appear: materials of types A, B, A give A with
        // two colours, then B with one. The search is repeated for each material because
        // emplace_back may move the entries and leave older pointers dangling.
        auto* type = FindFirst(materialsByType, &ColorType::Key, material.LocalizedTypeName);
        if (!type) type = &materialsByType.emplace_back(material.LocalizedTypeName);
        type->Materials.push_back(std::move(material));
    }
}

void VehicleExteriorColorView::RebuildTabs() {
    // Ends the subscriptions of the previous build, so that a tab which is kept does not also
    // answer with its old index.
    const auto untilNextRebuild = tabListeners.RestartWithin(Lifetime());
    tabs.InstantiateChildren(materialsByType.size());
    for (std::size_t i = 0; i < tabs.Size(); ++i) {
        auto& tab = tabs[i];
        const auto& key = materialsByType[i].Key;
        // With three tabs, the first two get a divider and the last does not.
        const bool showDivider = i + 1 < tabs.Size();
        if (key == EmptyMaterialType) {
            tab.Initialize("", "", showDivider, "Colors/Collection");
        } else {
            tab.Initialize("", "", showDivider, key, materialsByType.front().Materials.front().LocalizationStoreType);
        }
        tab.SetToggleGroup(&tabGroup);
        // Starts with each tab off; ActivateType switches one on afterwards.
        tab.SetIsOnSilently(false);
        tab.OnValueChanged.Subscribe(untilNextRebuild, [this, i](bool isOn) {
            if (isOn) ActivateType(i);
        });
    }
}

void VehicleExteriorColorView::ActivateTypeOf(const NullableString& colorId) {
    for (std::size_t i = 0; i < materialsByType.size(); ++i) {
        if (FindFirst(materialsByType[i].Materials, &VehicleExteriorMaterial::ColorId, colorId)) return ActivateType(i);
    }
}

void VehicleExteriorColorView::ActivateType(std::size_t index) {
    // Silent, because the tab's own handler calls this method and would run it a second time.
    tabs[index].SetIsOnSilently(true);
    const auto& materials = materialsByType[index].Materials;
    // Read from the state, since the operator may open a tab without the active colour, in which
    // case no swatch is marked.
    const auto& activeColorId = OrinRedux::State().VehicleState.ActiveExteriorColorId;
    colors.InstantiateChildren(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i)
        colors[i].Initialize(materials[i], materials[i].ColorId == activeColorId);
}

}  // namespace corvane
