// The bar charts: usage over time, and the shares of vehicles and of one vehicle's triggers.
#pragma once

#include "model/metrics/metric_values.h"
#include "ui/lists/scroll_rect.h"
#include "views/analytics/charts/chart.h"
#include "views/analytics/charts/chart_bars.h"

namespace corvane {

// The busiest period fills the chart's height, and the present one is highlighted.
class SessionsChart : public RectangleChart<DateTimeValue, SessionsChartBar> {
public:
    using RectangleChart::RectangleChart;

private:
    virtual std::string LabelKey(DateTime date) const = 0;
    virtual bool IsSamePeriod(DateTime a, DateTime b) const = 0;

    void UpdateChartValues(const std::vector<DateTimeValue>& barData) override;
};

class SessionsLastWeekChart final : public SessionsChart {
public:
    using SessionsChart::SessionsChart;

private:
    std::string LabelKey(DateTime date) const override;
    bool IsSamePeriod(DateTime a, DateTime b) const override { return a.Date() == b.Date(); }
};

class SessionsLastYearChart final : public SessionsChart {
public:
    using SessionsChart::SessionsChart;

private:
    std::string LabelKey(DateTime date) const override;
    bool IsSamePeriod(DateTime a, DateTime b) const override { return a.Year() == b.Year() && a.Month() == b.Month(); }
};

// A list of shares, which is back at its top whenever it plays.
template <class Bar>
class SharesChart : public RectangleChart<KeyFloatValue, Bar> {
public:
    using RectangleChart<KeyFloatValue, Bar>::RectangleChart;

private:
    void PlayAnimationDelayed() override {
        RectangleChart<KeyFloatValue, Bar>::PlayAnimationDelayed();
        scrollView.ScrollToTop();
    }

    ScrollRect scrollView{this, "scrollView"};
};

class SelectedVehicleChart final : public SharesChart<SelectedVehicleChartBar> {
public:
    using SharesChart::SharesChart;

private:
    void UpdateChartValues(const std::vector<KeyFloatValue>& barData) override;
};

class VehicleTriggersChart final : public SharesChart<VehicleTriggerChartBar> {
public:
    using SharesChart::SharesChart;

    void UpdateChart(const std::vector<KeyFloatValue>& barData, const VehicleSettings& vehicleSettings);

private:
    void UpdateChartValues(const std::vector<KeyFloatValue>& barData) override;

    const VehicleSettings* currentVehicleSettings = nullptr;
};

}  // namespace corvane
