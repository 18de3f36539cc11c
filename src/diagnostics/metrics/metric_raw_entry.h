// One recorded event of usage, and the events that a load brings.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/enum_names.h"
#include "engine/time/date_time.h"

namespace corvane {

// The names are in the files on users' devices: never rename one.
enum class MetricType {
    AppLaunch,
    BackgroundMusic,
    EnvironmentSkybox,
    EnvironmentGround,
    EnvironmentVirtualDisplay,
    Session,
    VehicleColor,
    VehicleModel,
    VehicleRims,
    VehicleInteriorConfiguration,
    VehicleInteriorModification,
};
CORVANE_ENUM_NAMES(MetricType, AppLaunch, BackgroundMusic, EnvironmentSkybox, EnvironmentGround,
                   EnvironmentVirtualDisplay, Session, VehicleColor, VehicleModel, VehicleRims,
                   VehicleInteriorConfiguration, VehicleInteriorModification)

struct MetricRawEntry {
    std::string Key;
    std::string Value;
    std::string ContextId;  // Empty for an entry read from a file.
    MetricType Type = MetricType::AppLaunch;
    corvane::DateTime DateTime;  // Local.

    // A session's length in seconds; none if the value is no finite number.
    std::optional<double> SessionDuration() const;
    std::string ToString() const;
};

struct MetricsRawData {
    // In the order read.
    std::map<MetricType, std::vector<MetricRawEntry>> Entries;
    int EntriesCount = 0;

    void Add(MetricRawEntry entry);
    std::span<const MetricRawEntry> Of(MetricType type) const;
};

}  // namespace corvane
