// The running counts behind the analytics. What can be counted is fixed by the domain when the collection is built.
#pragma once

#include "diagnostics/metrics/metric_raw_entry.h"
#include "model/metrics/metric_values.h"

namespace corvane {

class IDomain;

class MetricsCollection final {
public:
    using Counts = std::vector<KeyIntegerValue>;
    using VariantCounts = std::vector<KeyIntegerValueList>;  // By variant key.

    // Reads nothing but its arguments and the clock, so it may run on a worker.
    MetricsCollection(const MetricsRawData& data, const IDomain& domain);

    float AverageSessionDuration() const;

    // These ignore what they do not know. A list that has counted is sorted, the most chosen first.
    static void AddKeyEntry(Counts& counts, const std::string& key);
    static void AddSelectedVehicleMetric(const std::string& variantKey, const std::string& id, VariantCounts& lists);
    // A session without a valid duration is logged and left out.
    void AddSession(const MetricRawEntry& session);
    // Keeps all dates and keys.
    void ResetAll();

    int AppStartCount = 0;
    int SessionCount = 0;
    std::vector<DateTimeValue> SessionsLastWeek;  // Seconds by day.
    std::vector<DateTimeValue> SessionsLastYear;  // Seconds by month.
    Counts SelectedVehicleModels;
    VariantCounts SelectedVehicleColors;
    VariantCounts SelectedVehicleRims;
    VariantCounts SelectedVehicleInteriorConfigurations;
    VariantCounts SelectedVehicleInteriorModifications;
    Counts SelectedBackgroundMusic;
    Counts SelectedSkybox;
    Counts SelectedGround;
    Counts SelectedVirtualDisplay;

private:
    void LoadSessions(std::span<const MetricRawEntry> sessions);
    // Adds it to the average, and gives its duration.
    std::optional<double> CountSession(const MetricRawEntry& session);
    void ClearOldUsages();

    double sessionDurationsSum = 0;
};

}  // namespace corvane
