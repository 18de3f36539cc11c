/*
 * Brings up the file server when the content import is done and publishes its state through the
 * action map. The import handler starts a coroutine that waits for a private IP, starts the server
 * and only then reports Ready with the URLs. The optional httpServer doubles as the mark that a
 * server runs: a failed start empties it, and both the import handler and the error path test it.
 * The headset list feeds showPeers, which the server asks for the standing of an address.
 */
#include "assets/host/asset_host.h"

#include <sys/resource.h>

#include <climits>

#include "assets/bundles/addressable_proxy.h"
#include "content/asset_host_constants.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/network/network_constants.h"
#include "core/network/network_utils.h"
#include "core/services/service_locator.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

std::string GetHttpUrl(const std::string& address = NetworkUtils::GetPrivateIpAddress("127.0.0.1")) {
    return NetworkUtils::GetHttpUrl(address, NetworkConstants::AssetHostPort);
}

// What the process may have open, after it raised its limit as far as it could at start.
long OpenFileLimit() {
    rlimit limit{};
    // A limit that cannot be read counts as none. A real one is capped before the cast, as rlim_t
    // is unsigned and may exceed what a long holds.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return LONG_MAX;
    return static_cast<long>(std::min<rlim_t>(limit.rlim_cur, LONG_MAX));
}

}  // namespace

void AssetHost::Start() {
    actionMap = &ServiceLocator::Get<IActionMap>();
    targetDirectory = AssetHostConstants::HostingPath();
    Observe(&VeloraState::ContentImportState).Subscribe(Lifetime(), [this](const ContentImportState& state) {
        OnImportStatus(state.ContentImportStatus);
    });
    showPeers.Update(OrinRedux::State().NetworkClientInfoListState);
    Observe(&VeloraState::NetworkClientInfoListState)
        .Subscribe(Lifetime(), [this](const NetworkClientInfoListState& headsets) { showPeers.Update(headsets); });
}

// Failed is only reported and leaves a running server alone. Done starts the host unless a start
// is under way or a server exists, so a repeated Done changes nothing; after StopHost or a failed
// start, a later one starts it again. An empty task has to count as done here, or the first start
// would never happen.
void AssetHost::OnImportStatus(ContentImportStatus status) {
    if (status == ContentImportStatus::Failed) {
        DebugConsole::LogError(LogScope::Assets,
                               Format("{0} cannot start, ContentImportStatus {1}", "AssetHost", status));
        UpdateAssetHostStatus(AssetHostStatus::Failed);
    } else if (status == ContentImportStatus::Done && starting.IsDone() && !httpServer) {
        starting = StartHostAsync();
    }
}

Task<> AssetHost::StartHostAsync() {
    try {
        UpdateAssetHostStatus(AssetHostStatus::WaitingForNetwork);
        const std::string address = co_await RetryWaitGetLocalIpAddress();
        if (address.empty()) {
            DebugConsole::LogError(LogScope::Assets,
                                   Format("{0} failed to get a local private IP after {1}s", "AssetHost",
                                          PrivateIpWaitRetries * PrivateIpRetryWaitSeconds));
        }
        StartHttpServer();  // Also without an address: the tablet fetches its own bundles over loopback.
        // Built from the address that was awaited, so that the state and the video URLs name the
        // same host. Ready comes after the server has started, since a headset may fetch as soon
        // as it sees it.
        const std::string url = GetHttpUrl(address);
        UpdateAssetHostStatus(AssetHostStatus::Ready, url, SettingsFileName, GetVideoAssetUrls(url));
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format("AssetHost.StartHostAsync: {0}", error));
        // A server that started goes on serving and is never started twice, so the state stays as it was; one that
        // could not take its port leaves the host failed, for a later import to try again.
        if (!httpServer) UpdateAssetHostStatus(AssetHostStatus::Failed);
    }
}

// Asks up to 60 times and waits 1 s after each miss, the last included, so an empty result comes
// after about 60 s. The wait suspends the coroutine and does not block its caller.
Task<std::string> AssetHost::RetryWaitGetLocalIpAddress() {
    for (int attempt = 1; attempt <= PrivateIpWaitRetries; ++attempt) {
        if (std::string address = NetworkUtils::GetPrivateIpAddress(); !address.empty()) co_return address;
        DebugConsole::LogInfo(LogScope::Networking,
                              Format("No private IP ready. Waiting for a second.. ({0})", attempt));
        co_await Delay(Seconds(PrivateIpRetryWaitSeconds));
    }
    co_return "";
}

HttpListenerLimits AssetHost::ListenerLimits(int videos, long openFiles) {
    // A headset at its busiest fetches its bundles and each video at once, beside its catalogue. A new run may start
    // while the last one's downloads go on, so the show's headsets may hold that twice over; a stranger, once.
    const int busiest = AddressableProxy::ParallelDownloads + videos + CatalogueFetches;
    // With 3 parallel downloads and 4 videos, for instance, busiest is 3 + 4 + 1 = 8, which gives
    // 16 places to a show address and 8 to a stranger. Of 1024 open files, 768 remain to fit the
    // limits into.
    const HttpListenerLimits usual{.ShowPeerPlacesPerAddress = 2 * busiest, .StrangerPlacesPerAddress = busiest};
    return usual.FittedTo(openFiles - ReservedFiles);
}

void AssetHost::StartHttpServer() {
    const long openFiles = OpenFileLimit();
    // The empty base will do, as only the number of URLs counts. It is taken once per start:
    // videos that arrive later do not widen the limits of a running server.
    const HttpListenerLimits limits = ListenerLimits(static_cast<int>(GetVideoAssetUrls("").size()), openFiles);
    if (limits.StrangerPlaces < HttpListenerLimits{}.StrangerPlaces) {
        DebugConsole::LogWarning(LogScope::Networking,
                                 Format("{0} open files leave the asset host {1} places for headsets and {2} for other "
                                        "devices",
                                        openFiles, limits.ShowPeerPlaces, limits.StrangerPlaces));
    }
    httpServer.emplace(
        targetDirectory, NetworkConstants::AssetHostPort,
        [this](std::string_view address) { return showPeers.StandingOf(address); }, limits);
    try {
        httpServer->Start();
    } catch (...) {
        // Otherwise the optional would hold a server that never started: OnImportStatus would
        // refuse every later start, and StartHostAsync would not report Failed.
        httpServer.reset();
        throw;
    }
    const auto hosted = std::ranges::count_if(FileIoUtility::GetFiles(targetDirectory), [](const auto& file) {
        return AssetHostConstants::IsFinished(file.filename());
    });
    DebugConsole::LogSuccess(LogScope::Assets, Format("HttpServer '{0}' started, hosting {1} files in '{2}'",
                                                      GetHttpUrl(), hosted, targetDirectory));
}

void AssetHost::StopHost() {
    // Given up first, so that a start still waiting for the network does not bring a server up
    // after the stop.
    starting = {};
    StopServer();
    UpdateAssetHostStatus(AssetHostStatus::Stopped, GetHttpUrl());
}

void AssetHost::StopServer() {
    if (httpServer) httpServer->Stop();
    httpServer.reset();
}

std::vector<std::string> AssetHost::GetVideoAssetUrls(const std::string& baseUrl) const {
    const std::filesystem::path folder = targetDirectory / AssetHostConstants::VideoClipsDirectory;
    std::vector<std::string> urls;
    if (!is_directory(folder)) return urls;
    for (const auto& video : FileIoUtility::GetFiles(folder)) {
        if (AssetHostConstants::IsFinished(video.filename()))
            urls.push_back(Format(VideoAssetUrlFormat, baseUrl, video.filename()));
    }
    return urls;
}

void AssetHost::UpdateAssetHostStatus(AssetHostStatus status, std::string url, std::string settingsFileName,
                                      std::vector<std::string> videoUrls) {
    // Passes all four fields each time, and what a caller leaves out goes as empty. Only Ready
    // comes with a settings name, which ControlAssetSyncer needs before it starts a run.
    actionMap->RequestAssetHostSetAll({.AssetHostStatus = status,
                                       .AssetHostUrl = std::move(url),
                                       .SettingsFileName = std::move(settingsFileName),
                                       .VideoAssetUrls = std::move(videoUrls)});
}

}  // namespace corvane
