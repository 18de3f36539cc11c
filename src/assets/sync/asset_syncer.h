// What the synchronisers of both roles share: their status and progress, and the note of which build of the
// application last filled the bundle cache.
#pragma once

#include "assets/sync/i_asset_syncer.h"
#include "engine/scene/component.h"

namespace corvane {

class AssetSyncer : public Component, public IAssetSyncer {
public:
    AssetSyncStatus SyncStatus() const final { return syncStatus.Value(); }
    const ValueStream<AssetSyncStatus>& SyncStatusSubject() const final { return syncStatus; }

    // From 0 to 1.
    float SyncProgress() const { return syncProgress.Value(); }
    const ValueStream<float>& SyncProgressSubject() const { return syncProgress; }

    // Has the next start clean the cache, whatever is synchronised until then.
    void ForgetSyncVersion();

protected:
    // Throws if the package names no catalogue.
    static std::string GetCatalogUrl(const std::string& hostUrl);
    static bool IsCacheOfAnotherVersion();

    void UpdateSyncStatus(AssetSyncStatus status);
    void UpdateSyncProgress(float progress);

private:
    ValueStream<AssetSyncStatus> syncStatus{AssetSyncStatus::None};
    ValueStream<float> syncProgress{0};
    bool isCleaningDue = false;
};

}  // namespace corvane
