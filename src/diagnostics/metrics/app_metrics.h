// The hub of the tablet's usage metrics. It stores what the reporters record, and passes it on to the analytics and
// the telemetry. The stored history is loaded on a worker after every change of the active domains.
#pragma once

#include "content/domains/i_content_manager.h"
#include "diagnostics/metrics/metrics_reporters.h"
#include "diagnostics/metrics/metrics_string_serializer.h"
#include "diagnostics/metrics/metrics_updater.h"
#include "diagnostics/telemetry/telemetry_service.h"
#include "model/metrics/i_metrics.h"

namespace corvane {

class AppMetrics final : public Service, public IMetrics {
public:
    static constexpr char MetricsFolderName[] = "Metrics";
    static constexpr char AppMetricsContext[] = "App";
    // Leaves the storage to the first vehicle.
    static constexpr Seconds LoadDelay{5.2};

    AppMetrics(IActionMap& actionMap, const IContentManager& contentManager, TelemetryService& telemetryService);

    static std::filesystem::path MetricsDirectoryPath();

    // The context is "App" or a domain's display name. An entry waits while the history is loading.
    void AddMetric(MetricType metricType, std::string contextId, std::string key, std::string value);
    void ClearAllMetrics() override;

private:
    void InitializeDomainMetrics(DomainView activeDomain);
    void DeinitializeMetricsComponents();
    void InitializeMetricsComponents(const std::vector<std::string>& activeDomainIds);
    Task<> LoadMetrics(corvane::Lifetime load);
    void CompleteLoad(MetricsCollection collection, MetricsRawData sessions);
    void HandleMetricEntry(const MetricRawEntry& entry);
    MetricsUpdater& Updater();
    void OnApplicationQuit();

    IActionMap& actionMap;
    TelemetryService& telemetryService;
    SharedList<DomainSettings> allDomains;
    DomainView currentDomain;

    // By context; those of domains that are no longer active stay, closed.
    std::map<std::string, MetricsStringSerializer> metricsSerializers;
    std::vector<std::unique_ptr<MetricsReporter>> appMetricReporters;
    std::vector<std::unique_ptr<MetricsReporter>> domainMetricsReporters;
    std::optional<MetricsUpdater> metricsUpdater;
    std::vector<MetricRawEntry> metricRawEntriesQueue;
    LifetimeSource pendingLoad;
    bool initialized = false;
};

}  // namespace corvane
