/*
 * Synchronises the tablet's bundles when the asset host's state calls for it: load the catalogue,
 * choose the locations, download them. Each host state passes through Initialize, and run holds
 * the synchronisation in hand. Synchronize turns what its steps throw into Failed, after which a
 * later host state may start a new run; while the status is Done, none does.
 */
#include "assets/sync/control_asset_syncer.h"

#include "assets/bundles/addressable_constants.h"
#include "assets/bundles/addressable_proxy.h"
#include "content/domains/i_content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "model/settings/content_settings.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr float ProgressIncrement = 0.03f;
constexpr float FirstFakedProgress = 0.01f;
constexpr std::string_view InstallerMark = "apk";

}  // namespace

void ControlAssetSyncer::Start() {
    // Without the register there is no catalogue name to build a URL from, so nothing is
    // subscribed and no run starts.
    if (!ServiceLocator::TryGet<AssetBundleFileRegister>()) {
        DebugConsole::LogError(LogScope::Assets,
                               "Failed to get AssetBundleBuildRegister, cannot start ControlAssetSyncer");
        return UpdateSyncStatus(AssetSyncStatus::Failed);
    }
    Observe(&VeloraState::AssetHostState).Subscribe(Lifetime(), [this](const AssetHostState& host) {
        Initialize(host);
    });
    FileIoUtility::EnsureDirExists(AddressableConstants::SettingsTargetDirectory());
}

void ControlAssetSyncer::Initialize(const AssetHostState& host) {
    if (host.AssetHostStatus == AssetHostStatus::Failed) {
        DebugConsole::LogError(
            LogScope::Assets, Format("{0} failed, AssetHost reported {1}", "ControlAssetSyncer", host.AssetHostStatus));
        run = {};
        UpdateSyncStatus(AssetSyncStatus::Failed);
    } else if (host.SettingsFileName.empty()) {
        DebugConsole::LogWarning(LogScope::Assets,
                                 "Cannot set up the asset bundles: the settings file is not yet available.");
    } else if (SyncStatus() != AssetSyncStatus::Done && run.IsDone()) {
        // Reached only with a settings name, a status other than Done and no run in hand, so a
        // host state that changes during a run does not start a second one.
        run = Synchronize();
    }
}

Task<> ControlAssetSyncer::Synchronize() {
    // Names the step that failed for the log line in the handler; it changes once the catalogue is
    // loaded.
    std::string_view failure = "{0} failed to load the catalog: {1}";
    try {
        // Cleaning comes before the load, so that it cannot take away what this run fetches. The
        // version is noted only at Done, so if this run cleans and then fails, the next one cleans
        // again.
        if (IsCacheOfAnotherVersion()) AddressableProxy::CleanCache();
        UpdateSyncStatus(AssetSyncStatus::SettingUpAssetBundles);
        AddressableProxy::DeleteCachedCatalogs();
        co_await AddressableProxy::LoadContentCatalog(GetCatalogUrl(CorvaneApplicationContext::AssetHostUri()), true);

        failure = "{0} failed to download dependencies: {1}";
        co_await Download(GetFilteredResourceLocations(*ServiceLocator::Get<IContentManager>().DomainSettings()));
        UpdateSyncStatus(AssetSyncStatus::Done);
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format(failure, "ControlAssetSyncer", error));
        UpdateSyncStatus(AssetSyncStatus::Failed);
    }
}

Task<> ControlAssetSyncer::Download(std::vector<ResourceLocation> locations) {
    const std::int64_t total = AddressableProxy::ComputeSize(locations);
    DebugConsole::LogInfo(LogScope::Assets,
                          Format("{0:N0} bytes to download for {1} resource locations", total, locations.size()));
    UpdateSyncStatus(AssetSyncStatus::Downloading);
    // Also keeps a total of zero out of the division below, where 50 of 200 bytes give a progress
    // of 0.25.
    if (total == 0) return FakeDownloadProgress(FakedDownloadTimeSeconds);
    return AddressableProxy::DownloadDependencies(
        std::move(locations), [this, total](float bytes) { UpdateSyncProgress(bytes / static_cast<float>(total)); },
        ProgressIncrement);
}

std::vector<ResourceLocation> ControlAssetSyncer::GetFilteredResourceLocations(const IDomain& domain) {
    const auto remote = AddressableProxy::GetRemoteResourceLocations();
    auto locations = domain.FilterRelevantLocations(remote);
    // Adds the installers that the domain's filter left out. The mark may stand anywhere in the
    // id, and the count keeps an installer from being added twice.
    for (const ResourceLocation& location : remote) {
        const bool isInstaller = location.InternalId.find(InstallerMark) != std::string::npos;
        if (isInstaller && std::ranges::count(locations, location) == 0) locations.push_back(location);
    }
    return locations;
}

// With everything cached, the loading screen's bar still runs through instead of jumping.
Task<> ControlAssetSyncer::FakeDownloadProgress(Seconds duration) {
    // With a duration of 1 s and frames of 0.25 s the values are 0.01, 0.26, 0.51, 0.76 and 1.01,
    // the last of which UpdateSyncProgress cuts to 1.
    for (Seconds elapsed{0}; elapsed <= duration; elapsed += Clock::DeltaTime()) {
        UpdateSyncProgress(FirstFakedProgress + static_cast<float>(elapsed / duration));
        co_await NextFrame();
    }
}

}  // namespace corvane
