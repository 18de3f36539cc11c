// What the telemetry needs of a hub. An operation completes once the hub has confirmed it, or fails.
#pragma once

#include <stdexcept>

#include "diagnostics/metrics/metric_raw_entry.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace corvane {

class TelemetryClientException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DeviceAttributes {
    std::string DeviceName;
    std::string DeviceType;
    std::string DeviceModel;
    std::string AppVersion;
    std::string ActiveDomains;
};

class ITelemetryClient {
public:
    virtual ~ITelemetryClient() = default;

    // Whether there is a hub to talk to.
    virtual bool IsConfigured() const = 0;

    // Makes sure that the hub knows the device. It comes before the others.
    virtual Task<> InitializeDeviceAsync(std::string deviceId, CancellationToken token) = 0;
    virtual Task<> UpdateDeviceAttributesAsync(DeviceAttributes attributes, CancellationToken token) = 0;
    virtual Task<> UpdateDeviceSessionTelemetryBatch(std::vector<MetricRawEntry> entries, CancellationToken token) = 0;

    Task<> UpdateDeviceSessionTelemetry(MetricRawEntry entry, CancellationToken token) {
        return UpdateDeviceSessionTelemetryBatch({std::move(entry)}, std::move(token));
    }
};

}  // namespace corvane
