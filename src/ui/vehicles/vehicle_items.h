// The cards of the vehicle picker. A tap only sends a request; what is lit is what the state says.
#pragma once

#include "ui/lists/blockable_toggle_item.h"

namespace corvane {

struct VehicleInfo;
struct VehicleModelVariantSettings;
struct VehicleSettings;

// Its icon is dimmed until the vehicle is loaded. A tap on the active vehicle takes it away.
class VehicleItem final : public BlockableToggleItem {
public:
    static constexpr float UnloadedAlpha = 0.5f;

    VehicleItem();

    void Setup(const VehicleSettings& settings, InteractiveToggleGroup& group);

private:
    void OnToggleValueChangedAction(bool value) override;
    void UpdateLoadingDisplay(const std::vector<VehicleInfo>& vehicleInfos);
};

class VehicleModelVariantItem final : public BlockableToggleItem {
public:
    VehicleModelVariantItem();

    void Initialize(const VehicleModelVariantSettings& settings, InteractiveToggleGroup& group);

private:
    void OnToggleValueChangedAction(bool value) override;
};

}  // namespace corvane
