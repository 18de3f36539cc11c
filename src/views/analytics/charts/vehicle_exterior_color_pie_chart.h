// The shares of one vehicle's colours: a ring of slices in those colours, and a legend of bars.
#pragma once

#include "model/metrics/metric_values.h"
#include "ui/lists/scroll_rect.h"
#include "views/analytics/charts/chart.h"
#include "views/analytics/charts/chart_bars.h"

namespace corvane {

class VehicleExteriorColorPieChart final : public Chart<KeyFloatValue, VehicleExteriorColorPieChartSlice> {
public:
    using Chart::Chart;

    void UpdateChart(const std::vector<KeyFloatValue>& barData, const VehicleSettings& vehicleSettings);

private:
    void UpdateChartValues(const std::vector<KeyFloatValue>& barData) override;
    void PlayAnimationDelayed() override;
    void MoveToValues() override;
    void OnHidden() override;
    void ResetCircles();
    void FadeInCircles();

    const VehicleSettings* currentVehicleSettings = nullptr;
    Sequence sequence;
    // The ring's outlines, which set dark colours off from the background.
    Panel circles{this, "circles"};
    Panel emptyBackground{this, "emptyBackground"};
    ScrollRect scrollView{this, "scrollView"};
    ItemList<VehicleExteriorColorChartBar> exteriorColorBars{this, "exteriorColorBars"};
};

}  // namespace corvane
