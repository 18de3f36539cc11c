// The two pages of the analytics tab. A page follows the metrics while it is shown, and plays its charts whenever it
// appears.
#pragma once

#include "ui/controls/tab_toggle.h"
#include "views/analytics/charts/bar_charts.h"
#include "views/analytics/charts/vehicle_exterior_color_pie_chart.h"

namespace corvane {

struct MetricsState;

class AnalyticsBookmark : public Control {
public:
    AnalyticsBookmark(Control* parent, std::string name);

    // The vehicle's id; empty for the general bookmark.
    const std::string& Id() const { return id; }

    void Activate(std::string newId);
    void Deactivate() { SetActive(false); }

protected:
    virtual void OnMetricsStateChanged(const MetricsState& state) = 0;
    virtual void PlayChartsAnimation() = 0;

private:
    void OnShown() override;
    void OnHidden() override { following.Dispose(); }

    std::string id;
    Subscription following;
};

// A duration as a clock would show it, without days.
class UsageDurationDisplay final : public Label {
public:
    static constexpr char ZeroDurationStr[] = "--:--:--";

    using Label::Label;

    void UpdateDisplay(float seconds);
};

class GeneralAnalyticsBookmark final : public AnalyticsBookmark {
public:
    using AnalyticsBookmark::AnalyticsBookmark;

private:
    void OnMetricsStateChanged(const MetricsState& state) override;
    void PlayChartsAnimation() override;

    UsageDurationDisplay usageDurationDisplay{this, "usageDurationDisplay"};
    SessionsLastWeekChart sessionsLastWeekChart{this, "sessionsLastWeekChart"};
    SessionsLastYearChart sessionsLastYearChart{this, "sessionsLastYearChart"};
    SelectedVehicleChart selectedVehicleChart{this, "selectedVehicleChart"};
};

// What was chosen for one model variant of one vehicle.
class VehicleAnalyticsBookmark final : public AnalyticsBookmark {
public:
    using AnalyticsBookmark::AnalyticsBookmark;

private:
    void OnMetricsStateChanged(const MetricsState& state) override;
    void PlayChartsAnimation() override;
    void SetVehicleModelVariantToggles(const std::vector<VehicleModelVariantSettings>& variants);
    void OnModelVariantToggleValueChanged(bool isOn, const std::string& modelVariantId);
    void UpdateCharts(const MetricsState& state);
    std::vector<KeyFloatValue> GetModelVariantMetrics(const std::vector<WrappedKeyFloatValueList>& vehicles) const;

    const VehicleSettings* currentVehicleSettings = nullptr;
    std::string currentVehicleModelVariantId;
    InteractiveToggleGroup toggleGroup{/*allowSwitchOff=*/false};
    LifetimeSource toggleListeners;

    Label vehicleNameText{this, "vehicleNameText"};
    ItemList<TabToggle> modelVariantToggles{this, "modelVariantToggles"};
    VehicleTriggersChart interiorConfigurationsChart{this, "interiorConfigurationsChart"};
    VehicleTriggersChart interiorModificationsChart{this, "interiorModificationsChart"};
    VehicleTriggersChart rimsChart{this, "rimsChart"};
    VehicleExteriorColorPieChart exteriorColorsChart{this, "exteriorColorsChart"};
};

}  // namespace corvane
