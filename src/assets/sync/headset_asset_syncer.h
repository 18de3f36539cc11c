// Keeps a headset's bundle cache in step with the tablet's asset host, and reports to the tablet how far it is.
#pragma once

#include "assets/sync/asset_syncer.h"
#include "engine/tasks/semaphore.h"
#include "model/headset/connection_status.h"
#include "net/client/headset_hooks.h"
#include "platform/bundles/catalog.h"

namespace corvane {

class INetworkClient;

class HeadsetAssetSyncer final : public AssetSyncer, public IAssetCacheCleaner {
public:
    // After a run that failed, while the tablet still serves: a host that is down for a while is asked no more than
    // one run's worth every few seconds, and a headset is whole again soon after the host is.
    static constexpr Seconds FreshRunDelay{5};

    // The operator's forced resynchronisation.
    void ForceCleanCacheOnAppRestart() override;
    void ForceCleanCache();
    void TriggerSyncAssets() { SyncAssets(); }

private:
    void Start() override;

    void ReportToTablet();
    void OnNetworkConnectionChanged(ConnectionStatus status);
    bool IsConnected() const;
    bool IsAssetHostConnectedAndReady() const;
    void SyncAssets();
    Task<> SyncAllAsync();
    Task<bool> RenewHostUrlAndCatalogIfRequired(CancellationToken token);
    static Task<bool> RenewHostUrlAndCatalog(std::string hostUrl, CancellationToken token);
    static Task<bool> CheckCatalogUpdates(CancellationToken token);
    Task<> Download(std::vector<ResourceLocation> locations, CancellationToken token);
    // Unless a newer run or a disconnection has ended this one.
    void Fail(const CancellationToken& token);

    INetworkClient* networkClient = nullptr;
    CancellationSource newestRun;
    Subscription freshRun;
    Semaphore semaphore;
    // The host whose catalogue is loaded.
    std::string lastAssetHostUrl;
    // Until the tablet has sent its state over a new connection, the one at hand is that of the last connection. The
    // tablet sends it right after the greeting, and a run begun on the old one would only be cut short by that.
    bool isHostStateOfThisConnection = false;
};

}  // namespace corvane
