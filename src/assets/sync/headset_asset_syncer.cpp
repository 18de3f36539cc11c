/*
 * Keeps the headset's bundles in step with the host of the current connection. Changes of the host
 * state and of the connection both lead to SyncAssets, which starts a run only while connected to
 * a host that is ready. A run checks the catalogue, then downloads what is needed, while its
 * status and progress go to the tablet. Runs take turns through a semaphore, and each carries a
 * token that tells whether it was cancelled. A failed run that was not cancelled leaves the next
 * try to freshRuns, which comes back to SyncAssets.
 */
#include "assets/sync/headset_asset_syncer.h"

#include "assets/bundles/addressable_proxy.h"
#include "content/domains/i_content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/logging/debug_console.h"
#include "core/preferences/preference_key_constants.h"
#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "model/settings/content_settings.h"
#include "platform/bundles/bundle_system.h"
#include "platform/http/http.h"
#include "state/i_action_map.h"
#include "state/network/client_contracts.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

void LogInfo(const std::string& message) {
    DebugConsole::LogInfo(LogScope::Assets, message);
}

void LogError(const std::string& message) {
    DebugConsole::LogError(LogScope::Assets, message);
}

const AssetHostState& Host() {
    return OrinRedux::State().AssetHostState;
}

// Where a failure of this device's own files is taken to be, unless it names its folder: the catalogues and bundles
// share the card.
const std::filesystem::path& CacheFolder() {
    return ServiceLocator::Get<BundleSystem>().CacheFolder();
}

// Starts from the remote locations known at the time of the call, so a run calls it only after its
// catalogue steps. Excluded files go first, and the domain chooses among the rest.
std::vector<ResourceLocation> GetNeededLocations() {
    const auto& fileRegister = ServiceLocator::Get<AssetBundleFileRegister>();
    auto locations = AddressableProxy::GetRemoteResourceLocations();
    std::erase_if(locations, [&](const auto& location) { return fileRegister.IsSyncExcluded(location.InternalId); });
    return ServiceLocator::Get<IContentManager>().DomainSettings()->FilterRelevantLocations(locations);
}

}  // namespace

void HeadsetAssetSyncer::Start() {
    networkClient = &ServiceLocator::Get<INetworkClient>();
    // Without a catalogue name nothing below is set up, so this headset neither synchronises nor
    // reports.
    if (ServiceLocator::Get<AssetBundleFileRegister>().CatalogNames.empty()) {
        return LogError("HeadsetAssetSyncer: Fatal error. No catalog names found in AssetBundleFileRegister");
    }
    // Done before anything can start a run, so that the cleaning cannot take away what a run has
    // loaded.
    if (IsCacheOfAnotherVersion()) ForceCleanCache();

    ReportToTablet();
    // Whatever the state holds at start came over the connection at hand, if there is one.
    if (IsConnected()) hostOfThisConnection = Host();
    Observe(&VeloraState::AssetHostState).Subscribe(Lifetime(), [this](const AssetHostState& host) {
        OnAssetHostState(host);
    });
    networkClient->NetworkClientStateSubject()
        .Select(&NetworkClientState::ConnectionState)
        .DistinctUntilChanged()
        .Subscribe(Lifetime(), [this](ConnectionStatus status) { OnNetworkConnectionChanged(status); });
}

void HeadsetAssetSyncer::ForceCleanCacheOnAppRestart() {
    ForgetSyncVersion();
    LogInfo(Format("Cleared {0} preferences. Asset cache will get cleared when restarting Corvane (Headset)",
                   PreferenceKeyConstants::AssetSyncVersion.Key));
}

void HeadsetAssetSyncer::ForceCleanCache() {
    AddressableProxy::CleanCache();
    LogInfo("HeadsetAssetSyncer: Unreferenced bundle cache cleaned and current addressable dependencies cleared");
}

void HeadsetAssetSyncer::ReportToTablet() {
    IActionMap& actionMap = ServiceLocator::Get<IActionMap>();
    // The first value from each stream is skipped, so that only what follows it is sent to the
    // tablet.
    SyncStatusSubject().Skip(1).Subscribe(Lifetime(), [&actionMap](AssetSyncStatus status) {
        actionMap.RequestSetClientAssetSyncStatus(CorvaneApplicationContext::DeviceId(), status);
    });
    SyncProgressSubject().Skip(1).Subscribe(Lifetime(), [&actionMap](float progress) {
        actionMap.RequestSetClientAssetSyncProgress(CorvaneApplicationContext::DeviceId(), progress);
    });
}

void HeadsetAssetSyncer::OnAssetHostState(const AssetHostState& host) {
    const auto fields = [](const AssetHostState& state) { return AssetHostState::Fields(state); };
    // A state equal in its fields to the one known for this connection starts no run. After a
    // reconnect there is none to compare with, so even an unchanged state counts as new and may
    // start one.
    if (hostOfThisConnection && fields(*hostOfThisConnection) == fields(host)) return;
    if (IsConnected()) hostOfThisConnection = host;
    freshRuns.Restart();
    SyncAssets();
}

void HeadsetAssetSyncer::OnNetworkConnectionChanged(ConnectionStatus status) {
    freshRuns.Restart();
    // A state from before the break says nothing about the next connection: until a new one
    // arrives, SyncAssets finds the host not ready. Any status but Connected drops it, yet only
    // Disconnected cancels the run.
    if (status != ConnectionStatus::Connected) hostOfThisConnection.reset();
    if (status == ConnectionStatus::Connected) SyncAssets();
    if (status == ConnectionStatus::Disconnected) newestRun.Cancel();
}

bool HeadsetAssetSyncer::IsConnected() const {
    return networkClient->ClientState().ConnectionState == ConnectionStatus::Connected;
}

bool HeadsetAssetSyncer::IsAssetHostConnectedAndReady() const {
    return IsConnected() && hostOfThisConnection && Host().AssetHostStatus == AssetHostStatus::Ready &&
           !CorvaneApplicationContext::AssetHostUri().empty();
}

void HeadsetAssetSyncer::SyncAssets() {
    const bool isReady = IsAssetHostConnectedAndReady();
    LogInfo(Format("Sync assets = {0}, Connection:{1}, AssetHost state:{2}, Connected server url:{3}", isReady,
                   networkClient->ClientState().ConnectionState, Host(), CorvaneApplicationContext::AssetHostUri()));
    if (isReady) SyncAllAsync().Forget(Lifetime());
}

Task<> HeadsetAssetSyncer::SyncAllAsync() {
    LogInfo(Format("Sync assets: Connection:{0}, AssetHost state:{1}", networkClient->ClientState().ConnectionState,
                   Host()));
    freshRuns.Cancel();
    // Taken before the wait, so that this run can be cancelled while it queues. The wait stands
    // outside the try: if it throws, no status changes and no fresh run is scheduled.
    const CancellationToken token = newestRun.Restart();
    const auto turn = co_await semaphore.Acquire(token);
    try {
        UpdateSyncStatus(AssetSyncStatus::CheckingUpdates);
        // The two steps below report errors they catch by returning false and leave the reason
        // here for Fail. It is cleared so that the reason of an earlier run is not taken for this
        // one's.
        stepFailure = {};
        if (!co_await RenewHostUrlAndCatalogIfRequired(token) || !co_await CheckCatalogUpdates(token)) {
            Fail(token, stepFailure);
            co_return LogError("Failed syncing assets.");
        }
        co_await Download(GetNeededLocations(), token);
        // Download can return normally after a cancel, for instance when there is nothing to
        // fetch. Without this check a run that was given up would report Done and note the
        // version.
        token.ThrowIfCancelled();
        UpdateSyncStatus(AssetSyncStatus::Done);
        freshRuns.Restart();
    } catch (const std::exception& error) {
        Fail(token, FetchFailure::Of(error, CacheFolder()));
        LogError(Format("Failed syncing assets: {0}", error));
    }
}

void HeadsetAssetSyncer::Fail(const CancellationToken& token, const FetchFailure& failure) {
    UpdateSyncStatus(AssetSyncStatus::Failed);
    // A cancelled run schedules nothing, as it was given up and did not fail on its own. The fresh
    // run goes through SyncAssets, so whether the host is ready is judged again when the wait is
    // over.
    if (!token.IsCancelled()) freshRuns.AfterFailure(Lifetime(), failure, [this] { SyncAssets(); });
}

Task<bool> HeadsetAssetSyncer::RenewHostUrlAndCatalogIfRequired(CancellationToken token) {
    const std::string url = CorvaneApplicationContext::AssetHostUri();
    // A mismatch is only logged; the run goes on with the context's address.
    if (url != Host().AssetHostUrl) {
        DebugConsole::LogWarning(LogScope::Assets,
                                 Format("HeadsetAssetSyncer: CorvaneApplicationContext.AssetHostUri mismatches "
                                        "AssetHostState.AssetHostUrl '{0}' vs '{1}'",
                                        url, Host().AssetHostUrl));
    }
    if (url.empty()) {
        LogError(
            "HeadsetAssetSyncer: AssetHostState.AssetHostUrl is empty/null, aborting RenewHostUrlAndCatalogIfRequired");
        co_return false;
    }
    // The catalogue is loaded only for an address other than the last one renewed; the same
    // address goes straight on to the update check. A failure forgets the address, so that the
    // next run probes and loads again.
    if (url != lastAssetHostUrl) lastAssetHostUrl = co_await RenewHostUrlAndCatalog(url, token) ? url : "";
    co_return !lastAssetHostUrl.empty();
}

// Asks first, so that a host without a catalogue does not cost the headset the one it has.
Task<bool> HeadsetAssetSyncer::RenewHostUrlAndCatalog(std::string hostUrl, CancellationToken token) {
    // Can throw before the try begins; SyncAllAsync then catches it and fails the run.
    const std::string catalogUrl = GetCatalogUrl(hostUrl);
    std::string_view failure = "Failed checking if catalog exists: \n{0}";
    try {
        if (const HttpResult probe = co_await Http::Send({.Url = catalogUrl}, token); !probe.IsSuccess()) {
            LogError(Format("Failed checking if catalog exists @ {0} \n{1}", catalogUrl, probe.ErrorText()));
            stepFailure = FetchFailure::Of(probe);
            co_return false;
        }
        failure = "Failed renewing AssetHost url and catalog: \n{0}";
        co_await AddressableProxy::LoadContentCatalog(catalogUrl, true, token);
        LogInfo(Format("Renewed AssetHost url and catalog: '{0}'", catalogUrl));
        co_return true;
    } catch (const std::exception& error) {
        LogError(Format(failure, error));
        stepFailure = FetchFailure::Of(error, CacheFolder());
        co_return false;
    }
}

Task<bool> HeadsetAssetSyncer::CheckCatalogUpdates(CancellationToken token) {
    try {
        co_await AddressableProxy::UpdateCatalogs(token);
        co_return true;
    } catch (const std::exception& error) {
        LogError(Format("Failed to find catalog/resource updates: {0}", error));
        stepFailure = FetchFailure::Of(error, CacheFolder());
        co_return false;
    }
}

Task<> HeadsetAssetSyncer::Download(std::vector<ResourceLocation> locations, CancellationToken token) {
    LogInfo(Format("{0} bundles/resource locations present", locations.size()));
    const std::int64_t total = AddressableProxy::ComputeSize(locations);
    LogInfo(Format("{0:N0} bytes to download", total));
    // Returns before the status turns to Downloading, and keeps zero out of the division below,
    // where 75 of 300 bytes give 0.25.
    if (total == 0) {
        UpdateSyncProgress(0);
        co_return LogInfo("Nothing to download");
    }
    UpdateSyncStatus(AssetSyncStatus::Downloading);
    co_await AddressableProxy::DownloadDependencies(
        std::move(locations), [this, total](float bytes) { UpdateSyncProgress(bytes / static_cast<float>(total)); },
        token);
}

}  // namespace corvane
