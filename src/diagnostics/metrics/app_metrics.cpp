/*
 * Routes recorded entries to three places: the files of their context, the running counts and the
 * telemetry. A change of domain closes the former domain's reporters and serializers, builds new
 * ones and starts a load, which reads and counts the stored entries on a worker. While
 * `initialized` is false, AddMetric queues entries. CompleteLoad installs the loaded history first
 * and then replays the queue on top of it; the waiting entries are not in the files yet, so they
 * are not counted twice.
 */
#include "diagnostics/metrics/app_metrics.h"

#include <stdexcept>

#include "core/logging/debug_console.h"
#include "core/utilities/find_first.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "platform/device/device.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

struct LoadedMetrics {
    MetricsCollection Collection;
    MetricsRawData Sessions;
    int EntriesCount;
};

LoadedMetrics LoadMetricsThreadwork(const std::vector<MetricFiles>& contexts, const IDomain& domain,
                                    const Lifetime& wanted) {
    // All contexts are read into one set, so the counts span the app's and the domains' files
    // together.
    MetricsRawData data;
    for (const MetricFiles& files : contexts) files.Load(data, wanted);

    // Only the sessions are needed further. The rest is freed here, where that delays no frame.
    LoadedMetrics loaded{MetricsCollection(data, domain), {}, data.EntriesCount};
    // Taken before the extraction below, after which data has no sessions left. It is set by hand
    // because moving the map node bypasses MetricsRawData::Add.
    loaded.Sessions.EntriesCount = static_cast<int>(data.Of(MetricType::Session).size());
    // The node moves without copying an entry. If no session was read, the extracted node is
    // empty, the insertion does nothing and the count is 0.
    loaded.Sessions.Entries.insert(data.Entries.extract(MetricType::Session));
    return loaded;
}

}  // namespace

AppMetrics::AppMetrics(IActionMap& actionMap, const IContentManager& contentManager, TelemetryService& telemetryService)
    : actionMap(actionMap), telemetryService(telemetryService), allDomains(contentManager.KnownDomains()) {
    metricsSerializers.try_emplace(AppMetricsContext, MetricsDirectoryPath(), AppMetricsContext);
    // AppStatusReporter records the launch in its constructor, so AddMetric runs before this
    // constructor has ended. The members are initialized by then and `initialized` is false, so
    // the launch is queued.
    appMetricReporters.push_back(std::make_unique<AppStatusReporter>(*this, AppMetricsContext));
    appMetricReporters.push_back(std::make_unique<AudioMetricsReporter>(*this, AppMetricsContext, contentManager));
    appMetricReporters.push_back(
        std::make_unique<EnvironmentMetricsReporter>(*this, AppMetricsContext, contentManager));
    appMetricReporters.push_back(std::make_unique<SessionMetricsReporter>(*this, AppMetricsContext));

    contentManager.DomainSubject().DistinctUntilChanged().Subscribe(
        Lifetime(), [this](const DomainView& domain) { InitializeDomainMetrics(domain); });
    Device::Current().Application().Quitting.Subscribe(Lifetime(), [this] { OnApplicationQuit(); });
}

std::filesystem::path AppMetrics::MetricsDirectoryPath() {
    return Device::Current().Folders().Persistent / MetricsFolderName;
}

void AppMetrics::InitializeDomainMetrics(DomainView activeDomain) {
    currentDomain = std::move(activeDomain);
    std::erase_if(metricRawEntriesQueue, [](const auto& entry) { return entry.Type != MetricType::AppLaunch; });
    metricsUpdater.emplace(actionMap);

    // Must come before the new components are built: it clears the list of reporters that they
    // join and makes AddMetric queue what they record.
    DeinitializeMetricsComponents();
    DebugConsole::LogInfo(LogScope::System, "Initializing metrics.");
    InitializeMetricsComponents(OrinRedux::State().DomainState.ActiveDomainIds);
    LoadMetrics(pendingLoad.RestartWithin(Lifetime())).Forget(Lifetime());
}

void AppMetrics::DeinitializeMetricsComponents() {
    initialized = false;
    domainMetricsReporters.clear();
    for (auto& [context, serializer] : metricsSerializers) {
        // The app's reporters live on through a change of domain and need their serializer open.
        if (context != AppMetricsContext) serializer.Dispose();
    }
}

void AppMetrics::InitializeMetricsComponents(const std::vector<std::string>& activeDomainIds) {
    for (const std::string& id : activeDomainIds) {
        const auto* domain = FindFirst(allDomains, &DomainSettings::DomainId, id);
        if (!domain) {
            DebugConsole::LogWarning(LogScope::System, "Unable to find domain with id: " + id);
            continue;
        }
        // VehicleMetricsReporter uses the same display name as its context, and HandleMetricEntry
        // finds the serializer by it. Assigning replaces the closed serializer of a domain that
        // was active before.
        const std::string context = (*domain)->DisplayName();
        metricsSerializers.insert_or_assign(context, MetricsStringSerializer(MetricsDirectoryPath(), context));
        domainMetricsReporters.push_back(std::make_unique<VehicleMetricsReporter>(*this, *domain));
    }
}

Task<> AppMetrics::LoadMetrics(corvane::Lifetime load) {
    co_await Delay(LoadDelay);
    // Taken after the delay, so the logged time covers the load alone.
    const Seconds start = Clock::RealTime();
    std::vector<MetricFiles> contexts;
    contexts.reserve(metricsSerializers.size());
    for (const auto& [context, serializer] : metricsSerializers) contexts.push_back(serializer.Files());
    try {
        // The lambda holds copies and not `this`, so the worker reads no member that a change of
        // domain could replace meanwhile. If the worker throws, CompleteLoad is not reached and
        // entries go on waiting.
        LoadedMetrics loaded = co_await RunOnWorker(
            [contexts, domain = currentDomain, load] { return LoadMetricsThreadwork(contexts, *domain, load); });
        CompleteLoad(std::move(loaded.Collection), std::move(loaded.Sessions));
        DebugConsole::LogSuccess(LogScope::System, Format("Successfully initialized metrics with {0} entries in {1}s.",
                                                          loaded.EntriesCount, Clock::RealTime() - start));
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::System, Format("Failed to initialize metrics. Error: {0}", error));
    }
}

void AppMetrics::CompleteLoad(MetricsCollection collection, MetricsRawData sessions) {
    Updater().InitializeMetricsState(std::move(collection));
    telemetryService.Initialize(std::move(sessions));
    for (const MetricRawEntry& entry : std::exchange(metricRawEntriesQueue, {})) HandleMetricEntry(entry);
    initialized = true;
}

void AppMetrics::AddMetric(MetricType metricType, std::string contextId, std::string key, std::string value) {
    // Stamped when recorded, so waiting in the queue does not shift the time. The order follows
    // the fields of MetricRawEntry; three are strings, so a swap would still compile.
    MetricRawEntry entry{std::move(key), std::move(value), std::move(contextId), metricType, Clock::LocalNow()};
    if (initialized) {
        HandleMetricEntry(entry);
    } else {
        metricRawEntriesQueue.push_back(std::move(entry));
    }
}

void AppMetrics::HandleMetricEntry(const MetricRawEntry& entry) {
    const std::string text = "{" + entry.ToString() + "}";
    const auto serializer = metricsSerializers.find(entry.ContextId);
    // An entry of an unknown context is logged and dropped before anything counts it, so counts
    // and files stay in step.
    if (serializer == metricsSerializers.end()) {
        return DebugConsole::LogError(
            LogScope::System,
            Format("Failed to add metric entry: {0}. Unable to find context serializer for context: {1}", text,
                   entry.ContextId));
    }
    serializer->second.SaveEntry(entry);
    Updater().UpdateMetrics(entry);
    telemetryService.UpdateTelemetryMetric(entry);
    DebugConsole::LogInfo(LogScope::System,
                          Format("New metric entry added for context: {0}. Data: {1}", entry.ContextId, text));
}

void AppMetrics::ClearAllMetrics() {
    // Ends the load first; otherwise entries it has already read could come back after the files
    // are cleared.
    pendingLoad.End();
    for (auto& [context, serializer] : metricsSerializers) serializer.ClearAllEntries();
    if (initialized) {
        Updater().ClearAllMetrics();
    } else {
        // There is nothing left to load; what waited for the load, this launch among it, goes into the new files.
        CompleteLoad(MetricsCollection({}, *currentDomain), {});
    }
}

MetricsUpdater& AppMetrics::Updater() {
    // There is one from the first domain on, and entries are handled only after a domain's history has loaded.
    if (!metricsUpdater) throw std::logic_error("Metrics are handled before any domain is known");
    return *metricsUpdater;
}

void AppMetrics::OnApplicationQuit() {
    // Reporters go before the serializers they write through. Unlike at a change of domain, the
    // app's own serializer is closed too.
    for (const auto& reporter : appMetricReporters) reporter->Dispose();
    domainMetricsReporters.clear();
    for (auto& [context, serializer] : metricsSerializers) serializer.Dispose();
}

}  // namespace corvane
