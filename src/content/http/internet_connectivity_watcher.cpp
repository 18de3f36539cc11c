/*
 * Probes an address in an endless loop and publishes the outcome through isConnected whenever it
 * changes. The constructor starts Watch, which is bound to the service's lifetime; each round
 * awaits Probe, compares the answer with the stream's value and then pauses.
 */
#include "content/http/internet_connectivity_watcher.h"

#include "core/logging/debug_console.h"
#include "core/network/network_utils.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "platform/device/device.h"
#include "platform/http/http.h"

namespace corvane {

InternetConnectivityWatcher::InternetConnectivityWatcher(const std::string& probeBaseUrl,
                                                         std::filesystem::path trustedAuthorityFile)
    : probeUrl(NetworkUtils::CombineUrlPath(probeBaseUrl, "generate_204")),
      trustedAuthorityFile(std::move(trustedAuthorityFile)) {
    // Without an address the loop is never started, so the stream keeps its initial false.
    if (probeBaseUrl.empty()) {
        DebugConsole::LogInfo(LogScope::System,
                              "InternetConnectivityWatcher: No probe address is set. The device counts as offline.");
        return;
    }
    Watch().Forget(Lifetime());
}

Task<> InternetConnectivityWatcher::Watch() {
    try {
        while (true) {
            // Only a change is logged and published. As the stream begins with false, a first
            // probe that finds the device offline passes silently.
            if (const bool isOnline = co_await Probe(); isOnline != isConnected.Value()) {
                DebugConsole::LogInfo(
                    LogScope::System,
                    Format("InternetConnectivityWatcher: Device internet connection status changed to: {0}.",
                           isOnline ? "ONLINE" : "OFFLINE"));
                isConnected.Set(isOnline);
            }
            // The pause follows the probe's end, so rounds are up to about 10 seconds apart when a
            // probe uses its full 5 seconds.
            co_await Delay(ProbePause);
        }
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::System, Format("{0}: Failed to check internet connection. Error: {1}",
                                                        "InternetConnectivityWatcher", error));
    }
}

Task<bool> InternetConnectivityWatcher::Probe() {
    // Without a reachable network the answer is known at once, and no request is sent.
    if (!Device::Current().Network().IsReachable()) co_return false;
    const HttpResult result = co_await Http::Send(
        {.Method = "HEAD", .Url = probeUrl, .Timeout = ProbeTimeout, .TrustedAuthorityFile = trustedAuthorityFile});
    co_return result.IsSuccess();
}

}  // namespace corvane
