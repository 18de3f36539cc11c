#include "diagnostics/metrics/metrics_updater.h"

#include <cmath>
#include <stdexcept>

#include "core/logging/debug_console.h"
#include "core/utilities/find_first.h"
#include "core/utilities/stable_sort.h"
#include "core/utilities/string_extensions.h"
#include "diagnostics/metrics/metrics_constants.h"
#include "state/i_action_map.h"
#include "state/sub_states/metrics_state.h"

namespace corvane {
namespace {

using MetricsConstants::KeySeparator;

// Where the choices of one type are counted and published.
template <class Counts, class Shares>
struct Selection {
    MetricType Type;
    Counts MetricsCollection::* Counted;
    Shares MetricsState::* Published;
    void (IActionMap::*Request)(const Shares&);
};

constexpr Selection<MetricsCollection::Counts, std::vector<KeyFloatValue>> EntitySelections[] = {
    {MetricType::VehicleModel, &MetricsCollection::SelectedVehicleModels, &MetricsState::SelectedVehicleModels,
     &IActionMap::RequestSetSelectedVehicleModels},
    {MetricType::BackgroundMusic, &MetricsCollection::SelectedBackgroundMusic, &MetricsState::SelectedBackgroundMusic,
     &IActionMap::RequestSetSelectedBackgroundMusic},
    {MetricType::EnvironmentSkybox, &MetricsCollection::SelectedSkybox, &MetricsState::SelectedSkybox,
     &IActionMap::RequestSetSelectedSkybox},
    {MetricType::EnvironmentGround, &MetricsCollection::SelectedGround, &MetricsState::SelectedGround,
     &IActionMap::RequestSetSelectedGround},
    {MetricType::EnvironmentVirtualDisplay, &MetricsCollection::SelectedVirtualDisplay,
     &MetricsState::SelectedVirtualDisplay, &IActionMap::RequestSetSelectedVirtualDisplay},
};

constexpr Selection<MetricsCollection::VariantCounts, std::vector<WrappedKeyFloatValueList>> VariantSelections[] = {
    {MetricType::VehicleColor, &MetricsCollection::SelectedVehicleColors, &MetricsState::SelectedVehicleColors,
     &IActionMap::RequestSetSelectedVehicleColors},
    {MetricType::VehicleRims, &MetricsCollection::SelectedVehicleRims, &MetricsState::SelectedVehicleRims,
     &IActionMap::RequestSetSelectedVehicleRims},
    {MetricType::VehicleInteriorConfiguration, &MetricsCollection::SelectedVehicleInteriorConfigurations,
     &MetricsState::SelectedVehicleInteriorConfigurations,
     &IActionMap::RequestSetSelectedVehicleInteriorConfigurations},
    {MetricType::VehicleInteriorModification, &MetricsCollection::SelectedVehicleInteriorModifications,
     &MetricsState::SelectedVehicleInteriorModifications, &IActionMap::RequestSetSelectedVehicleInteriorModifications},
};

std::vector<WrappedKeyFloatValueList> GetSelectedVehicleMetricPercentage(
    const MetricsCollection::VariantCounts& lists) {
    std::vector<WrappedKeyFloatValueList> vehicles;
    for (const auto& list : lists) {
        const std::string vehicleId = StringExtensions::FirstFromSplit(list.Key, KeySeparator);
        auto* vehicle = FindFirst(vehicles, &WrappedKeyFloatValueList::Key, vehicleId);
        if (!vehicle) vehicle = &vehicles.emplace_back(vehicleId);
        vehicle->KeyValueData.push_back({StringExtensions::LastFromSplit(list.Key, KeySeparator),
                                         MetricsUpdater::CalculateRoundedPercentage(list.KeyValueData)});
    }
    return vehicles;
}

}  // namespace

MetricsUpdater::MetricsUpdater(IActionMap& actionMap) : actionMap(actionMap) {
    actionMap.RequestSetAllMetrics({});
}

void MetricsUpdater::InitializeMetricsState(MetricsCollection loaded) {
    actionMap.RequestSetAllMetrics(CreateMetricState(collection.emplace(std::move(loaded))));
}

void MetricsUpdater::UpdateMetrics(const MetricRawEntry& entry) {
    MetricsCollection& all = Loaded();
    if (entry.Type == MetricType::AppLaunch) return actionMap.RequestSetAppStartCount(++all.AppStartCount);
    if (entry.Type == MetricType::Session) {
        all.AddSession(entry);
        return actionMap.RequestSetUsages(all.AverageSessionDuration(), all.SessionsLastWeek, all.SessionsLastYear);
    }
    for (const auto& selection : EntitySelections) {
        if (selection.Type != entry.Type) continue;
        MetricsCollection::AddKeyEntry(all.*selection.Counted, entry.Key);
        return (actionMap.*selection.Request)(CalculateRoundedPercentage(all.*selection.Counted));
    }
    for (const auto& selection : VariantSelections) {
        if (selection.Type != entry.Type) continue;
        MetricsCollection::AddSelectedVehicleMetric(entry.Key, entry.Value, all.*selection.Counted);
        return (actionMap.*selection.Request)(GetSelectedVehicleMetricPercentage(all.*selection.Counted));
    }
    DebugConsole::LogWarning(LogScope::System, "Received unexpected metric: " + entry.ToString());
}

void MetricsUpdater::ClearAllMetrics() {
    MetricsCollection& all = Loaded();
    all.ResetAll();
    actionMap.RequestSetAllMetrics(CreateMetricState(all));
}

std::vector<KeyFloatValue> MetricsUpdater::CalculateRoundedPercentage(const MetricsCollection::Counts& counts) {
    int total = 0;
    for (const auto& count : counts) total += count.Value;

    std::vector<KeyFloatValue> shares;
    float sum = 0;
    float previous = 0;
    for (const auto& count : counts) {
        if (total > 0) sum += static_cast<float>(count.Value) * 100 / static_cast<float>(total);
        const float rounded = std::nearbyint(sum);
        shares.push_back({StringExtensions::LastFromSplit(count.Key, KeySeparator), rounded - previous});
        previous = rounded;
    }
    StableSort(shares, [](const KeyFloatValue& share) { return -share.Value; });
    return shares;
}

MetricsCollection& MetricsUpdater::Loaded() {
    if (!collection) throw std::logic_error("The metrics have not been loaded");
    return *collection;
}

MetricsState MetricsUpdater::CreateMetricState(const MetricsCollection& all) {
    MetricsState state{.Initialized = true,
                       .AppStartCount = all.AppStartCount,
                       .AverageUsageDuration = all.AverageSessionDuration(),
                       .SessionsLastWeek = all.SessionsLastWeek,
                       .SessionsLastYear = all.SessionsLastYear};
    for (const auto& selection : EntitySelections) {
        state.*selection.Published = CalculateRoundedPercentage(all.*selection.Counted);
    }
    for (const auto& selection : VariantSelections) {
        state.*selection.Published = GetSelectedVehicleMetricPercentage(all.*selection.Counted);
    }
    return state;
}

}  // namespace corvane
