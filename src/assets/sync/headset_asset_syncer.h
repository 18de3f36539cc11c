// Keeps a headset's bundle cache in step with the tablet's asset host, and reports to the tablet how far it is.
#pragma once

#include "assets/sync/asset_syncer.h"
#include "assets/sync/fresh_run_schedule.h"
#include "engine/tasks/semaphore.h"
#include "model/headset/connection_status.h"
#include "net/client/headset_hooks.h"
#include "platform/bundles/catalog.h"
#include "state/sub_states/shared_states.h"

namespace corvane {

class INetworkClient;

class HeadsetAssetSyncer final : public AssetSyncer, public IAssetCacheCleaner {
public:
    // After a run that failed because the tablet could not be reached, while it is still connected.
    static constexpr Seconds FreshRunDelay = FreshRunSchedule::FirstDelay;

    // The operator's forced resynchronisation.
    void ForceCleanCacheOnAppRestart() override;
    void ForceCleanCache();
    void TriggerSyncAssets() { SyncAssets(); }

private:
    void Start() override;

    void ReportToTablet();
    void OnAssetHostState(const AssetHostState& host);
    void OnNetworkConnectionChanged(ConnectionStatus status);
    bool IsConnected() const;
    bool IsAssetHostConnectedAndReady() const;
    void SyncAssets();
    Task<> SyncAllAsync();
    Task<bool> RenewHostUrlAndCatalogIfRequired(CancellationToken token);
    Task<bool> RenewHostUrlAndCatalog(std::string hostUrl, CancellationToken token);
    Task<bool> CheckCatalogUpdates(CancellationToken token);
    Task<> Download(std::vector<ResourceLocation> locations, CancellationToken token);
    // Has a fresh run follow, unless a newer run or a disconnection has ended this one.
    void Fail(const CancellationToken& token, const FetchFailure& failure);

    INetworkClient* networkClient = nullptr;
    CancellationSource newestRun;
    FreshRunSchedule freshRuns;
    // Where the steps that report a failure by their result failed.
    FetchFailure stepFailure;
    Semaphore semaphore;
    // The host whose catalogue is loaded.
    std::string lastAssetHostUrl;
    // The host state that the tablet sent last over the connection at hand, if it has sent one. Until it has, the
    // state is that of the last connection: the tablet sends its own right after the greeting, and a run begun on the
    // old one would only be cut short by that. The tablet may send the same state again, which would only cut short
    // the run that its first sending began.
    std::optional<AssetHostState> hostOfThisConnection;
};

}  // namespace corvane
