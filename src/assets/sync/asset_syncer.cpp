/*
 * Publishes status and progress, and compares a stored version with the running one to tell
 * whether the bundle cache is due for cleaning.
 */
#include "assets/sync/asset_syncer.h"

#include <algorithm>

#include "content/asset_host_constants.h"
#include "core/context/corvane_application_context.h"
#include "core/network/network_utils.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "core/services/service_locator.h"
#include "model/settings/content_settings.h"

namespace corvane {
namespace {

const PreferenceKey& SyncVersionKey = PreferenceKeyConstants::AssetSyncVersion;

const std::string& RunningVersion() {
    return ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion();
}

}  // namespace

void AssetSyncer::ForgetSyncVersion() {
    // Stays set for the rest of this object's life: otherwise a run that ends later would note the
    // running version again, and the next start would skip the cleaning.
    isCleaningDue = true;
    Tessel::SetString(SyncVersionKey, "");
}

std::string AssetSyncer::GetCatalogUrl(const std::string& hostUrl) {
    for (const std::string& name : ServiceLocator::Get<AssetBundleFileRegister>().CatalogNames) {
        if (name.ends_with(AssetHostConstants::AssetCatalogJsonSuffix))
            return NetworkUtils::CombineUrlPath(hostUrl, name);
    }
    throw std::runtime_error("The AssetBundleFileRegister names no catalog");
}

bool AssetSyncer::IsCacheOfAnotherVersion() {
    return Tessel::GetString(SyncVersionKey, "") != RunningVersion();
}

void AssetSyncer::UpdateSyncStatus(AssetSyncStatus status) {
    // Only Done notes the version, before the status goes out; a failed run leaves the note as it
    // was.
    if (status == AssetSyncStatus::Done && !isCleaningDue) Tessel::SetString(SyncVersionKey, RunningVersion());
    syncStatus.Set(status);
}

void AssetSyncer::UpdateSyncProgress(float progress) {
    // Callers may overshoot: the tablet's faked progress can end a little above 1.
    syncProgress.Set(std::clamp(progress, 0.0f, 1.0f));
}

}  // namespace corvane
