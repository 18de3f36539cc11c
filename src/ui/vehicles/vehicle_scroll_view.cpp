/*
 * Shows brands as groups that open and close, with views that are reused while the list scrolls.
 * SetVehiclesData hands over the groups, Bind connects a view to one of them, and SetExpanded
 * builds the cards and reports the new height. The open state lives in the shared VehiclesData,
 * which a view needs before SetExpanded or Height may run.
 */
#include "ui/vehicles/vehicle_scroll_view.h"

#include "state/orin_redux.h"

namespace corvane {

VehiclesGroupCollapsable::VehiclesGroupCollapsable() {
    visibilityToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) { SetExpanded(isOn, true); });
}

void VehiclesGroupCollapsable::Initialize(std::shared_ptr<VehiclesData> data, InteractiveToggleGroup& group) {
    // SetExpanded leaves the cards alone when it closes a group, so those of another brand have to
    // go here. The same data keeps its cards.
    if (vehiclesData != data) vehicleItems.Clear();
    vehiclesData = std::move(data);
    toggleGroup = &group;
    SetName(vehiclesData->BrandName);
    nameText.SetText(vehiclesData->BrandName);
    visibilityToggle.SetActive(!vehiclesData->BrandName.empty());
}

void VehiclesGroupCollapsable::SetExpanded(bool isExpanded, bool notify) {
    vehiclesData->IsExpanded = isExpanded;
    SetVisuallyActive(isExpanded, false);
    if (isExpanded) {
        const auto& vehicles = vehiclesData->VehicleSettings;
        vehicleItems.InstantiateChildren(vehicles.size());
        for (std::size_t i = 0; i < vehicles.size(); ++i) vehicleItems[i].Setup(*vehicles[i], *toggleGroup);
    }
    // Height reads both IsExpanded and the number of cards, so it is asked only after both are up
    // to date.
    if (notify) OnSizeChanged.Emit(Height());
}

// A view in the pool must not keep cards: one of the active vehicle would take the light from the card on screen.
void VehiclesGroupCollapsable::OnHidden() {
    // A group that is still active itself is hidden only along with something above it, and keeps
    // its cards.
    if (IsActiveSelf()) return;
    vehicleItems.Clear();
    SetName({});
}

float VehiclesGroupCollapsable::Height() const {
    if (!vehiclesData->IsExpanded) return headerHeight.Get();
    // Rounds up to whole rows: 5 cards in 2 columns need 3, which gives 64 + 3 * (184 + 8) + 16 =
    // 656 with the default header.
    const auto rows = (vehicleItems.Size() + Columns - 1) / Columns;
    return headerHeight.Get() + rows * (ItemHeight + ItemSpacing) + BottomPadding;
}

VehicleScrollView::VehicleScrollView(Control* parent, std::string name)
    : LoopScrollView(parent, std::move(name), {.ItemSize = VehiclesGroupCollapsable::HeaderHeight}) {}

void VehicleScrollView::SetVehiclesData(std::vector<std::shared_ptr<VehiclesData>> groups,
                                        InteractiveToggleGroup& group) {
    toggleGroup = &group;
    const auto isActive = [](const auto& vehicle) {
        return vehicle->VehicleId == OrinRedux::State().VehicleState.ActiveVehicleId;
    };
    initialItemIndex.reset();
    for (std::size_t i = 0; i < groups.size() && !initialItemIndex; ++i) {
        if (std::ranges::any_of(groups[i]->VehicleSettings, isActive)) initialItemIndex = i;
    }
    // Bind reads toggleGroup and initialItemIndex, so both are set before the data is handed over.
    SetItemsData(std::move(groups));
    ScrollToTop();
}

void VehicleScrollView::Bind(VehiclesGroupCollapsable& item, const std::shared_ptr<VehiclesData>& data,
                             std::size_t dataIndex) {
    // Vehicles without a brand have no header that could open them.
    const bool opensItself = initialItemIndex == dataIndex || data->BrandName.empty();
    // Opens the brand by itself only once; if it is closed later, it stays closed when it scrolls
    // back into view.
    if (initialItemIndex == dataIndex) initialItemIndex.reset();
    item.Initialize(data, *toggleGroup);
    // A group that was already open reported its height when it first opened, so it does not
    // notify again.
    item.SetExpanded(opensItself || data->IsExpanded, opensItself);
    item.SetDividerActive(dataIndex + 1 < Data().size());
}

void VehicleScrollView::Receive(std::string_view command, const Json& argument) {
    if (command != "minimumItemSize") return LoopScrollView::Receive(command, argument);
    // A request for 50 gives 64. NaN also ends up as 64, because max keeps its first argument when
    // the comparison fails; infinity is turned away below.
    const float height = std::max(VehiclesGroupCollapsable::HeaderHeight, argument.get<float>());
    if (!std::isfinite(height) || height == headerHeight) return;
    // Passes on the difference only: from 64 to 80 the items grow by 16, and on the way back by
    // -16. The stored height also serves views that SetupItem prepares later.
    GrowItems(height - std::exchange(headerHeight, height));
    for (std::size_t i = 0; i < items.Size(); ++i)
        static_cast<VehiclesGroupCollapsable&>(items[i]).SetHeaderHeight(height);
}

}  // namespace corvane
