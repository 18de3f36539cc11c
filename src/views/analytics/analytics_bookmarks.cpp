/*
 * Feeds the metrics into the charts of the analytics pages. The base class handles showing, hiding
 * and the subscription, and leaves to its two subclasses what to do with the metrics and which
 * charts to animate. The vehicle page also keeps a vehicle and a chosen variant: the metrics
 * update or a tapped toggle leads to UpdateCharts, which picks the matching values for each chart.
 */
#include "views/analytics/analytics_bookmarks.h"

#include <cmath>

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "core/utilities/find_first.h"
#include "state/orin_redux.h"

namespace corvane {

AnalyticsBookmark::AnalyticsBookmark(Control* parent, std::string name) : Control(parent, std::move(name)) {
    Deactivate();
}

// Hides the page first, so that going from one vehicle straight to another counts as a new
// appearance. The id is set before the page is shown, because the vehicle page looks up its
// vehicle and metrics by it.
void AnalyticsBookmark::Activate(std::string newId) {
    Deactivate();
    id = std::move(newId);
    SetActive(true);
}

void AnalyticsBookmark::OnShown() {
    following = Follow(Lifetime(), &VeloraState::MetricsState,
                       [this](const MetricsState& state) { OnMetricsStateChanged(state); });
    PlayChartsAnimation();
}

void UsageDurationDisplay::UpdateDisplay(float seconds) {
    // Written as a negation so that NaN shows the dashes too, like zero and negative values.
    if (!(seconds > 0)) return SetText(ZeroDurationStr);
    constexpr double MillisecondsInDay = 24 * 60 * 60 * 1000;
    // Whole days drop out: 90061 seconds are 90061000 ms, which leaves 3661000 ms after one day,
    // shown as 01:01:01.
    const auto milliseconds = std::lround(std::fmod(std::round(seconds * 1000.0), MillisecondsInDay));
    SetText((DateTime() + std::chrono::milliseconds(milliseconds)).ToString("HH:mm:ss"));
}

void GeneralAnalyticsBookmark::OnMetricsStateChanged(const MetricsState& state) {
    usageDurationDisplay.UpdateDisplay(state.AverageUsageDuration);
    sessionsLastWeekChart.UpdateChart(state.SessionsLastWeek);
    sessionsLastYearChart.UpdateChart(state.SessionsLastYear);
    selectedVehicleChart.UpdateChart(state.SelectedVehicleModels);
}

void GeneralAnalyticsBookmark::PlayChartsAnimation() {
    sessionsLastWeekChart.PlayAnimation();
    sessionsLastYearChart.PlayAnimation();
    selectedVehicleChart.PlayAnimation();
}

void VehicleAnalyticsBookmark::OnMetricsStateChanged(const MetricsState& state) {
    const VehicleSettings* vehicle = ServiceLocator::Get<IContentManager>().DomainSettings()->GetVehicleSettings(Id());
    // An id that the domain settings do not know leaves the page as it was.
    if (!vehicle) return;
    // The toggles are rebuilt only for another vehicle. New metrics for the same one keep the
    // variant that the user has chosen.
    if (std::exchange(currentVehicleSettings, vehicle) != vehicle) {
        vehicleNameText.SetText(vehicle->Brand + " " + vehicle->DisplayName);
        SetVehicleModelVariantToggles(vehicle->AvailableModelVariants);
    }
    UpdateCharts(state);
}

void VehicleAnalyticsBookmark::SetVehicleModelVariantToggles(const std::vector<VehicleModelVariantSettings>& variants) {
    // Ends the listeners of the previous vehicle. A toggle that is used again would otherwise
    // still report the old variant's id as well.
    const auto untilNextVehicle = toggleListeners.RestartWithin(Lifetime());
    modelVariantToggles.InstantiateChildren(variants.size());
    for (std::size_t i = 0; i < variants.size(); ++i) {
        TabToggle& toggle = modelVariantToggles[i];
        toggle.SetPlainName(variants[i].DisplayName);
        toggle.SetToggleGroup(&toggleGroup);
        toggle.OnValueChanged.Subscribe(untilNextVehicle, [this, id = variants[i].VehicleModelVariantId](bool isOn) {
            OnModelVariantToggleValueChanged(isOn, id);
        });
    }
    // Silent, because the listener would start the animation and draw the charts; the id is set
    // directly below, and OnMetricsStateChanged updates the charts afterwards.
    if (!variants.empty()) modelVariantToggles[0].SetIsOnSilently(true);
    currentVehicleModelVariantId = variants.empty() ? "" : variants.front().VehicleModelVariantId;
}

void VehicleAnalyticsBookmark::OnModelVariantToggleValueChanged(bool isOn, const std::string& modelVariantId) {
    // A switch from one variant to another turns one toggle off and one on, and only the latter
    // counts. The test for isOn comes first, so that switching off does not overwrite the current
    // id.
    if (!isOn || std::exchange(currentVehicleModelVariantId, modelVariantId) == modelVariantId) return;
    PlayChartsAnimation();
    UpdateCharts(OrinRedux::State().MetricsState);
}

void VehicleAnalyticsBookmark::UpdateCharts(const MetricsState& state) {
    // Not null here: OnMetricsStateChanged sets the vehicle first, and the toggles that also lead
    // here are made only after that.
    const VehicleSettings& vehicle = *currentVehicleSettings;
    interiorConfigurationsChart.UpdateChart(GetModelVariantMetrics(state.SelectedVehicleInteriorConfigurations),
                                            vehicle);
    interiorModificationsChart.UpdateChart(GetModelVariantMetrics(state.SelectedVehicleInteriorModifications), vehicle);
    rimsChart.UpdateChart(GetModelVariantMetrics(state.SelectedVehicleRims), vehicle);
    exteriorColorsChart.UpdateChart(GetModelVariantMetrics(state.SelectedVehicleColors), vehicle);
}

// Looks up the vehicle by the page's id and then the variant within it. Either may be missing from
// the metrics, and the chart then gets an empty list.
std::vector<KeyFloatValue> VehicleAnalyticsBookmark::GetModelVariantMetrics(
    const std::vector<WrappedKeyFloatValueList>& vehicles) const {
    const auto* vehicle = FindFirst(vehicles, &WrappedKeyFloatValueList::Key, Id());
    if (!vehicle) return {};
    const auto* variant = FindFirst(vehicle->KeyValueData, [&](const KeyFloatValueList& list) {
        // A vehicle without variants has an empty variant id, and then the first list is taken,
        // whatever its key.
        return currentVehicleModelVariantId.empty() || list.Key == currentVehicleModelVariantId;
    });
    return variant ? variant->KeyValueData : std::vector<KeyFloatValue>();
}

void VehicleAnalyticsBookmark::PlayChartsAnimation() {
    interiorConfigurationsChart.PlayAnimation();
    interiorModificationsChart.PlayAnimation();
    rimsChart.PlayAnimation();
    exteriorColorsChart.PlayAnimation();
}

}  // namespace corvane
