// Sends the usage sessions to the hub. A run provisions the device, describes it, uploads the stored sessions that the
// hub lacks, and from then on sends each new one. Whatever fails stays stored, and goes out with a later run.
#pragma once

#include <deque>

#include "diagnostics/telemetry/i_telemetry_client.h"
#include "engine/lifetime/service.h"
#include "model/settings/service_settings.h"

namespace corvane {

class CorvaneApplicationContext;
class IContentManager;

class TelemetryService final : public Service {
public:
    // The device's name and unique id, for a device without an IMEI.
    static constexpr std::string_view DeviceIdFormat = "{0}_{1}";
    static constexpr std::size_t TelemetryBatchSize = 200;

    TelemetryService(const IContentManager& contentManager, const CorvaneApplicationContext& appContext,
                     ITelemetryClient& telemetryClient, const ServiceSettings& settings);

    // Starts a run in place of the one before. The stored entries are those of earlier launches, and so none of those
    // given to UpdateTelemetryMetric.
    void Initialize(MetricsRawData metricsRawData);
    // Ignores all but sessions.
    void UpdateTelemetryMetric(const MetricRawEntry& entry);

private:
    void OnDisposed() override { run.Cancel(); }

    Task<> InitializeAsync(MetricsRawData metricsRawData, CancellationToken token);
    Task<> InitializeDeviceAsync(CancellationToken token);
    Task<> UpdateDeviceAttributesAsync(CancellationToken token);
    Task<> UpdateDeviceTelemetryAsync(MetricsRawData metricsRawData, CancellationToken token);
    Task<> ProcessTelemetryAsyncLoop(CancellationToken token);
    Task<> SendQueuedSessions(CancellationToken token);
    std::string GetActiveDomainNames() const;

    const IContentManager& contentManager;
    const CorvaneApplicationContext& appContext;
    ITelemetryClient& telemetryClient;
    const ServiceSettings& settings;

    CancellationSource run;
    std::deque<MetricRawEntry> metricsQueue;
    bool hasNewSession = false;
};

}  // namespace corvane
