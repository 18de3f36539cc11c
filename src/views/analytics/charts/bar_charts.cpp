/*
 * Fills the bars of four charts from their records, either scaling periods against the busiest one
 * or looking up a key's content and showing its percentage. Chart::UpdateChart makes one bar for
 * each record before it calls the UpdateChartValues overrides here, which is why they pair bars
 * and records by index. They only hand over targets and texts; the base classes decide when the
 * bars move.
 */
#include "views/analytics/charts/bar_charts.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "core/utilities/find_first.h"
#include "core/utilities/time_utilities.h"
#include "engine/time/clock.h"

namespace corvane {

void SessionsChart::UpdateChartValues(const std::vector<DateTimeValue>& barData) {
    // Usage of 1800, 3600 and 0 seconds gives fills of 0.5, 1 and 0. Without any usage max stays
    // 0, and the check below avoids dividing by it.
    float max = 0;
    for (const auto& usage : barData) max = std::max(max, usage.Value);

    for (std::size_t i = 0; i < barData.size(); ++i) {
        const auto& [date, seconds] = barData[i];
        bars[i].UpdateBar(LabelKey(date), TimeSpanExtensions::ToHhMmString(Seconds(seconds)),
                          max > 0 ? seconds / max : 0, IsSamePeriod(date, Clock::LocalNow()));
    }
}

std::string SessionsLastWeekChart::LabelKey(DateTime date) const {
    return DateTimeExtensions::ToLocalizedDay(date.DayOfWeek());
}

std::string SessionsLastYearChart::LabelKey(DateTime date) const {
    return DateTimeExtensions::ToLocalizedMonth(date);
}

void SelectedVehicleChart::UpdateChartValues(const std::vector<KeyFloatValue>& barData) {
    const DomainView domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    for (std::size_t i = 0; i < barData.size(); ++i) {
        bars[i].UpdateBar(domain->GetVehicleSettings(barData[i].Key), barData[i].Value);
    }
}

void VehicleTriggersChart::UpdateChart(const std::vector<KeyFloatValue>& barData,
                                       const VehicleSettings& vehicleSettings) {
    // Must be set before the base call, which runs UpdateChartValues and reads it there. The
    // pointer does not own the settings.
    currentVehicleSettings = &vehicleSettings;
    Chart::UpdateChart(barData);
}

void VehicleTriggersChart::UpdateChartValues(const std::vector<KeyFloatValue>& barData) {
    for (std::size_t i = 0; i < barData.size(); ++i) {
        const auto& [triggerId, percentage] = barData[i];
        bars[i].UpdateBar(FindFirst(currentVehicleSettings->AvailableTriggers, &TriggerInfo::Id, triggerId),
                          percentage);
    }
}

}  // namespace corvane
