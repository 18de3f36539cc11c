// The vehicle picker's recycling list of brands.
#pragma once

#include "model/domain/i_domain.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/tabs/tab_group.h"
#include "ui/vehicles/vehicle_items.h"

namespace corvane {

// One brand. Whether it is open outlasts the recycling of its view.
struct VehiclesData {
    std::string BrandName;
    SharedList<corvane::VehicleSettings> VehicleSettings;
    bool IsExpanded = false;
};

class VehiclesGroupCollapsable final : public TabGroup, public IDynamicScrollViewItem {
public:
    static constexpr float HeaderHeight = 64;

    VehiclesGroupCollapsable();

    void Initialize(std::shared_ptr<VehiclesData> data, InteractiveToggleGroup& group);
    void SetHeaderHeight(float height) { headerHeight.Set(height); }
    void SetExpanded(bool isExpanded, bool notify);

private:
    static constexpr int Columns = 2;
    static constexpr float ItemHeight = 184;
    static constexpr float ItemSpacing = 8;
    static constexpr float BottomPadding = 16;

    Control& ItemsParent() override { return vehicleItems; }
    void OnHidden() override;
    float Height() const;

    std::shared_ptr<VehiclesData> vehiclesData;
    InteractiveToggleGroup* toggleGroup = nullptr;
    Label nameText{this, "nameText"};
    ItemList<VehicleItem> vehicleItems{this, "vehicleItems"};
    Property<float> headerHeight{this, "headerHeight", HeaderHeight};
    Property<int> columns{this, "columns", Columns};
    Property<float> itemHeight{this, "itemHeight", ItemHeight};
    Property<float> itemSpacing{this, "itemSpacing", ItemSpacing};
};

class VehicleScrollView final : public LoopScrollView<VehiclesGroupCollapsable, std::shared_ptr<VehiclesData>> {
public:
    VehicleScrollView(Control* parent, std::string name);

    // The brand of the active vehicle opens when it first comes into view.
    void SetVehiclesData(std::vector<std::shared_ptr<VehiclesData>> groups, InteractiveToggleGroup& group);

    // The headers stay a fingertip tall: "minimumItemSize" gives the height that the zoom asks for.
    void Receive(std::string_view command, const Json& argument) override;

private:
    void SetupItem(VehiclesGroupCollapsable& item) override {
        item.SetScrollView(*this);
        item.SetHeaderHeight(headerHeight);
    }
    void Bind(VehiclesGroupCollapsable& item, const std::shared_ptr<VehiclesData>& data,
              std::size_t dataIndex) override;

    InteractiveToggleGroup* toggleGroup = nullptr;
    std::optional<std::size_t> initialItemIndex;
    float headerHeight = VehiclesGroupCollapsable::HeaderHeight;
};

}  // namespace corvane
