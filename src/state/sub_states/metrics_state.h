// The usage figures that the analytics tab draws. Selections are shares in percent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/metrics/metric_values.h"
#include "state/sub_states/sub_state.h"

namespace corvane {

class IDomain;

struct MetricsState : SubState {
    static constexpr std::string_view DateTimeDayFormat = "yyyy-MM-dd";
    static constexpr std::string_view DateTimeMonthFormat = "yyyy-MM";
    static constexpr std::string_view DefaultVariantName = "Default";

    bool Initialized = false;
    int AppStartCount = 0;
    float AverageUsageDuration = 0;  // Seconds.
    std::vector<DateTimeValue> SessionsLastWeek;
    std::vector<DateTimeValue> SessionsLastYear;
    std::vector<KeyFloatValue> SelectedVehicleModels;
    std::vector<WrappedKeyFloatValueList> SelectedVehicleColors;
    std::vector<WrappedKeyFloatValueList> SelectedVehicleRims;
    std::vector<WrappedKeyFloatValueList> SelectedVehicleInteriorConfigurations;
    std::vector<WrappedKeyFloatValueList> SelectedVehicleInteriorModifications;
    std::vector<KeyFloatValue> SelectedBackgroundMusic;
    std::vector<KeyFloatValue> SelectedSkybox;
    std::vector<KeyFloatValue> SelectedGround;
    std::vector<KeyFloatValue> SelectedVirtualDisplay;

    // Whether a colour or an interior was ever chosen for the vehicle. Rims alone do not count.
    bool AreVehicleMetricsAvailable(std::string_view vehicleId) const;

    // A report of several lines, with the domain's names in place of ids.
    std::string ToDomainString(const IDomain& domain) const;
};

}  // namespace corvane
