// Fills the tablet's own bundle cache from its asset host, as soon as that is ready.
#pragma once

#include "assets/sync/asset_syncer.h"
#include "engine/tasks/task.h"
#include "platform/bundles/catalog.h"

namespace corvane {

class IDomain;
struct AssetHostState;

class ControlAssetSyncer final : public AssetSyncer {
public:
    static constexpr Seconds FakedDownloadTimeSeconds{1};

private:
    void Start() override;

    void Initialize(const AssetHostState& host);
    Task<> Synchronize();
    Task<> Download(std::vector<ResourceLocation> locations);
    static std::vector<ResourceLocation> GetFilteredResourceLocations(const IDomain& domain);
    Task<> FakeDownloadProgress(Seconds duration);

    Task<> run;
};

}  // namespace corvane
