// Keeps the metrics sub-state in step with the counts, which it publishes as whole percentages.
#pragma once

#include "diagnostics/metrics/metrics_collection.h"

namespace corvane {

class IActionMap;
struct MetricsState;

class MetricsUpdater final {
public:
    // Publishes the state of metrics that are still loading.
    explicit MetricsUpdater(IActionMap& actionMap);

    void InitializeMetricsState(MetricsCollection loaded);
    // These two need an initialised state.
    void UpdateMetrics(const MetricRawEntry& entry);
    void ClearAllMetrics();

    // The largest first. Rounds the running sum, so that the shares add up to exactly 100.
    static std::vector<KeyFloatValue> CalculateRoundedPercentage(const MetricsCollection::Counts& counts);

private:
    MetricsCollection& Loaded();
    static MetricsState CreateMetricState(const MetricsCollection& all);

    IActionMap& actionMap;
    std::optional<MetricsCollection> collection;
};

}  // namespace corvane
