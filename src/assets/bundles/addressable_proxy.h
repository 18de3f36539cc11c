// The one facade through which the asset synchronisers drive the BundleSystem of the service locator. Every operation
// logs what it did. A failure is thrown, unless said otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "platform/bundles/catalog.h"

namespace corvane::AddressableProxy {

// How many bundles the downloads of several at once fetch at the same time.
constexpr int ParallelDownloads = 4;

// Is given the bytes downloaded so far.
using ProgressCallback = std::function<void(float)>;

// With `clearExisting`, forgets all loaded catalogues first.
Task<> LoadContentCatalog(std::string url, bool clearExisting, CancellationToken token = {});
// Loads the catalogues again that have changed on their host, and drops the bundles that they no longer name.
Task<> UpdateCatalogs(CancellationToken token = {});
void DeleteCachedCatalogs();

bool IsResourceLocationRemote(const ResourceLocation& location);
std::vector<ResourceLocation> GetRemoteResourceLocations();
// The bytes that are still to be downloaded.
std::int64_t ComputeSize(const std::vector<ResourceLocation>& locations);

// One location after the other, up to the first that fails.
Task<> DownloadDependencies(std::vector<ResourceLocation> locations, ProgressCallback onProgress,
                            CancellationToken token);
// Several at once, reporting whenever the whole has grown by `increment`. One that fails does not stop the others,
// and is only logged.
Task<> DownloadDependencies(std::vector<ResourceLocation> locations, ProgressCallback onProgress, float increment);

// Empties the bundle cache. A failure is only logged.
void CleanCache();

}  // namespace corvane::AddressableProxy
