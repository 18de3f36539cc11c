// Loads catalogues from an asset host, keeps their bundles in a cache on disk and loads templates from them.
// An operation that fails throws, a fetch a FetchError; one whose token is cancelled throws OperationCancelled.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lifetime/service.h"
#include "engine/scene/scene_template.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "platform/bundles/bundle_cache.h"

namespace corvane {

class BundleSystem final : public Service {
public:
    explicit BundleSystem(const std::filesystem::path& persistentFolder);
    ~BundleSystem() override { EndLifetime(); }

    // The URL, which ends in ".json", is also the catalogue's id. Loading it again replaces it. A catalogue that came
    // from its host is loaded even when its copy in the cache cannot be written: the result then says why.
    Task<std::optional<std::string>> LoadCatalog(std::string url, CancellationToken token = {});
    void ClearCatalogs() { catalogs.clear(); }
    // The ids of the loaded catalogues that have changed on their host.
    Task<std::vector<std::string>> CheckForCatalogUpdates(CancellationToken token = {});
    // Loads those catalogues again, then cleans the cache. The result says why copies could not be cached.
    Task<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> ids, CancellationToken token = {});
    const std::filesystem::path& CachedCatalogFolder() const { return cachedCatalogFolder; }
    const std::filesystem::path& CacheFolder() const { return cache.Folder(); }

    // The bundles of all loaded catalogues, each once.
    std::vector<ResourceLocation> Locations() const;
    std::int64_t BytesToDownload(const ResourceLocation& location) const;
    // Does nothing for a cached bundle. `onProgress` is given the bytes received so far.
    Task<> Download(ResourceLocation location, CancellationToken token = {},
                    std::function<void(std::int64_t)> onProgress = {});

    // Removes the bundles that no loaded catalogue names, or all. False if one could not be removed.
    bool CleanCache();
    bool ClearCache() { return cache.KeepOnly({}); }

    // Downloads the asset's bundle if need be, and decodes it on a worker. A cached bundle that turns out damaged is
    // dropped, so that the next load fetches it again.
    Task<std::shared_ptr<SceneTemplate>> LoadTemplate(AssetReference reference, CancellationToken token = {});

private:
    struct LoadedCatalog {
        std::string Url;
        std::string Hash;
        std::vector<ResourceLocation> Locations;
    };

    struct CatalogText {
        std::string Text;
        std::optional<std::string> UncachedReason;
    };

    Task<CatalogText> FetchCatalogText(std::string url, CancellationToken token);
    ResourceLocation Locate(const std::string& assetKey) const;

    std::filesystem::path cachedCatalogFolder;
    BundleCache cache;
    std::vector<LoadedCatalog> catalogs;
};

}  // namespace corvane
