#include "diagnostics/telemetry/telemetry_service.h"

#include <fmt/format.h>

#include "content/domains/i_content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "core/logging/debug_console.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "core/services/service_locator.h"
#include "core/utilities/stable_sort.h"
#include "core/utilities/string_extensions.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "model/notifications/i_toasts.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

using PreferenceKeyConstants::LastSessionTelemetryUpdateDateTime;

void Log(LogLevel level, std::string_view pattern, const auto&... arguments) {
    DebugConsole::Log(level, LogScope::System, "TelemetryService: " + Format(pattern, arguments...));
}

Task<> WithToastOnFailure(Task<> step, std::string_view toastKey) {
    try {
        co_await step;
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception&) {
        ServiceLocator::Get<IToasts>().ShowToastLocalized(ToastType::Warning, toastKey);
        throw;
    }
}

std::string GetDeviceId() {
    const std::string imei = DeviceInfo::Imei().value_or("");
    return imei.empty() ? Format(TelemetryService::DeviceIdFormat, DeviceInfo::Name(), DeviceInfo::UniqueId()) : imei;
}

DateTime SentUntil() {
    return Tessel::GetDateTime(LastSessionTelemetryUpdateDateTime, DateTime());
}

// Never backwards, or sessions would be sent again.
void MarkSentUntil(DateTime time) {
    if (time > SentUntil()) Tessel::SetDateTime(LastSessionTelemetryUpdateDateTime, time);
}

std::vector<MetricRawEntry> PendingSessions(MetricsRawData data, DateTime sentUntil) {
    auto sessions = std::move(data.Entries[MetricType::Session]);
    std::erase_if(sessions, [&](const auto& entry) { return entry.DateTime <= sentUntil || !entry.SessionDuration(); });
    StableSort(sessions, [](const auto& entry) { return entry.DateTime.Ticks(); });
    return sessions;
}

}  // namespace

TelemetryService::TelemetryService(const IContentManager& contentManager, const CorvaneApplicationContext& appContext,
                                   ITelemetryClient& telemetryClient, const ServiceSettings& settings)
    : contentManager(contentManager), appContext(appContext), telemetryClient(telemetryClient), settings(settings) {
    if (!telemetryClient.IsConfigured()) Log(LogLevel::Info, "The hub has no address, so no telemetry is sent.");
}

void TelemetryService::Initialize(MetricsRawData metricsRawData) {
    if (telemetryClient.IsConfigured()) InitializeAsync(std::move(metricsRawData), run.Restart()).Forget(Lifetime());
}

void TelemetryService::UpdateTelemetryMetric(const MetricRawEntry& entry) {
    if (entry.Type != MetricType::Session || !entry.SessionDuration() || !telemetryClient.IsConfigured()) return;
    metricsQueue.push_back(entry);
    hasNewSession = true;
}

Task<> TelemetryService::InitializeAsync(MetricsRawData metricsRawData, CancellationToken token) {
    Log(LogLevel::Info, "Initializing.");
    try {
        co_await WithToastOnFailure(InitializeDeviceAsync(token), "Dialog/Telemetry/InitializeError");
        co_await WithToastOnFailure(UpdateDeviceAttributesAsync(token), "Dialog/Telemetry/UpdateDeviceAttributesError");
        co_await WithToastOnFailure(UpdateDeviceTelemetryAsync(std::move(metricsRawData), token),
                                    "Dialog/Telemetry/SendTelemetryError");
        ProcessTelemetryAsyncLoop(token).Forget(Lifetime());
        Log(LogLevel::Success, "Initialized successfully.");
    } catch (const OperationCancelled&) {
        Log(LogLevel::Warning, "Initialization cancelled.");
    } catch (const std::exception& error) {
        Log(LogLevel::Error, "Failed to initialize telemetry. Error: {0}", error);
    }
}

Task<> TelemetryService::InitializeDeviceAsync(CancellationToken token) {
    const std::string id = GetDeviceId();
    Log(LogLevel::Info, "Initializing device: {0}", id);
    co_await telemetryClient.InitializeDeviceAsync(id, token);
    Log(LogLevel::Success, "Device {0} initialized successfully.", id);
}

Task<> TelemetryService::UpdateDeviceAttributesAsync(CancellationToken token) {
    Log(LogLevel::Info, "Updating device attributes.");
    const DeviceAttributes attributes{DeviceInfo::Name(), EnumName(DeviceInfo::Type()), DeviceInfo::Model(),
                                      appContext.QualifiedVersion(), GetActiveDomainNames()};
    co_await telemetryClient.UpdateDeviceAttributesAsync(attributes, token);
    Log(LogLevel::Success, "Successfully updated device attributes.");
}

std::string TelemetryService::GetActiveDomainNames() const {
    using namespace StringExtensions;
    std::vector<std::string> names;
    for (const auto& domain : contentManager.KnownDomains()) {
        if (std::ranges::count(OrinRedux::State().DomainState.ActiveDomainIds, domain->DomainId()) == 0) continue;
        std::string name = domain->DisplayName();
        for (const std::string& word : settings.TelemetryEditionWords) name = Replace(name, word, "");
        name = Trim(Replace(name, settings.TelemetryBrandWord, settings.TelemetryBrandReplacement));
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return fmt::to_string(fmt::join(names, ", "));
}

Task<> TelemetryService::UpdateDeviceTelemetryAsync(MetricsRawData metricsRawData, CancellationToken token) {
    Log(LogLevel::Info, "Updating device telemetry.");
    const auto pending = co_await RunOnWorker([data = std::move(metricsRawData), sentUntil = SentUntil()]() mutable {
        return PendingSessions(std::move(data), sentUntil);
    });
    token.ThrowIfCancelled();

    for (std::span rest(pending); !rest.empty();) {
        const auto batch = rest.first(std::min(rest.size(), TelemetryBatchSize));
        rest = rest.subspan(batch.size());
        Log(LogLevel::Info, "Sending telemetry batch. Count: {0}.", batch.size());
        co_await telemetryClient.UpdateDeviceSessionTelemetryBatch({batch.begin(), batch.end()}, token);

        // A second counts as sent only once all of its sessions are.
        const DateTime last = batch.back().DateTime;
        MarkSentUntil(!rest.empty() && rest.front().DateTime == last ? last - std::chrono::seconds(1) : last);
    }
    Log(LogLevel::Success, "Successfully updated device telemetry.");
}

Task<> TelemetryService::ProcessTelemetryAsyncLoop(CancellationToken token) {
    Log(LogLevel::Info, "Starting process telemetry loop.");
    hasNewSession = true;  // An earlier run may have left some.
    while (true) {
        try {
            co_await SendQueuedSessions(token);
        } catch (const OperationCancelled&) {
            break;
        } catch (const std::exception& error) {
            Log(LogLevel::Error, "Failed to update device telemetry. Error: {0}", error);
        }
    }
    Log(LogLevel::Warning, "Process telemetry loop cancelled.");
}

Task<> TelemetryService::SendQueuedSessions(CancellationToken token) {
    // Polled by the frame loop: the session that ends with the application is left to the next launch, rather than
    // sent with nobody left to hear the answer.
    co_await WaitUntil([this] { return std::exchange(hasNewSession, false); }, token);
    while (!metricsQueue.empty()) {
        co_await telemetryClient.UpdateDeviceSessionTelemetry(metricsQueue.front(), token);
        MarkSentUntil(metricsQueue.front().DateTime);
        metricsQueue.pop_front();
    }
}

}  // namespace corvane
