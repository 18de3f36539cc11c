/*
 * Drives the BundleSystem through catalogue loading, size queries, downloads and cache cleaning,
 * and writes the results to the log. The service is looked up for each call, so it must be
 * registered before the first one. Downloads come in two forms that share the error wrapping and
 * the progress throttle: one runs location by location and lets the first failure out, the other
 * runs several at once under a semaphore and works out afterwards how much has arrived.
 */
#include "assets/bundles/addressable_proxy.h"

#include <numeric>

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/tasks/semaphore.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "platform/bundles/bundle_error.h"
#include "platform/bundles/bundle_system.h"
#include "platform/bundles/fetch_error.h"
#include "platform/http/url.h"

namespace corvane::AddressableProxy {
namespace {

// Progress within a single location is reported in steps of about a tenth of its size.
constexpr float PerLocationIncrement = 0.1f;

BundleSystem& Bundles() {
    return ServiceLocator::Get<BundleSystem>();
}

void LogInfo(const std::string& message) {
    DebugConsole::LogInfo(LogScope::Assets, message);
}

void LogUncached(const std::string& reason) {
    DebugConsole::LogWarning(LogScope::Assets, "Loaded a catalog that cannot be cached: " + reason);
}

void LogDownloadsDone(std::size_t count, Seconds startTime) {
    LogInfo(Format("All {0} downloads done in {1}s", count, Clock::FrameTime() - startTime));
}

// Lets a byte count through whenever it has grown by a share of the whole.
class ProgressThrottle {
public:
    ProgressThrottle(std::int64_t wholeBytes, float increment) : step(static_cast<double>(wholeBytes) * increment) {}

    bool Passes(std::int64_t bytes) {
        // Measured from the last count let through, not from fixed marks: of 1,000 bytes with an
        // increment of 0.25, 300 passes, 500 does not and 550 does. With a size of 0 the step is
        // 0, and even an unchanged count passes.
        if (static_cast<double>(bytes - lastPassed) < step) return false;
        lastPassed = bytes;
        return true;
    }

private:
    double step;
    std::int64_t lastPassed = 0;
};

Task<> Download(ResourceLocation location, CancellationToken token, std::function<void(std::int64_t)> onProgress) {
    try {
        co_await Bundles().Download(location, token, std::move(onProgress));
    } catch (const OperationCancelled&) {
        // Passed on unwrapped, so that callers can tell a cancellation from a failed download.
        throw;
    } catch (const std::exception& error) {
        throw FetchError(Format("Download failed '{0}': {1}", location, error), FetchFailure::Of(error));
    }
}

Task<> DownloadInTurn(Task<Semaphore::Permit> turn, ResourceLocation location,
                      std::function<void(std::int64_t)> onProgress) {
    // Held until the download ends. If it were released sooner, more than ParallelDownloads could
    // run at once.
    const Semaphore::Permit slot = co_await turn;
    co_await Download(std::move(location), {}, std::move(onProgress));
}

}  // namespace

Task<> LoadContentCatalog(std::string url, bool clearExisting, CancellationToken token) {
    if (clearExisting) Bundles().ClearCatalogs();
    // A returned text is the reason why the catalogue cannot be cached; it is loaded all the same.
    if (const auto uncached = co_await Bundles().LoadCatalog(url, token)) LogUncached(*uncached);
    LogInfo("Loaded content catalog: '" + url + "'");
}

Task<> UpdateCatalogs(CancellationToken token) {
    const std::vector<std::string> changed = co_await Bundles().CheckForCatalogUpdates(token);
    if (changed.empty()) {
        LogInfo("No catalog updates");
        co_return;
    }
    for (const std::string& uncached : co_await Bundles().UpdateCatalogs(changed, token)) LogUncached(uncached);
    LogInfo(Format("Catalogs updated: {0}", changed.size()));
}

void DeleteCachedCatalogs() {
    const std::filesystem::path& folder = Bundles().CachedCatalogFolder();
    // remove_all returns 0 when there was no such folder, and then nothing is logged.
    if (std::filesystem::remove_all(folder) > 0) LogInfo(Format("Deleted the cached catalogs in '{0}'", folder));
}

bool IsResourceLocationRemote(const ResourceLocation& location) {
    return Url::IsHttp(location.InternalId);
}

std::vector<ResourceLocation> GetRemoteResourceLocations() {
    std::vector<ResourceLocation> locations = Bundles().Locations();
    std::erase_if(locations, std::not_fn(IsResourceLocationRemote));
    return locations;
}

std::int64_t ComputeSize(const std::vector<ResourceLocation>& locations) {
    std::int64_t size = 0;
    for (const ResourceLocation& location : locations) size += Bundles().BytesToDownload(location);
    return size;
}

Task<> DownloadDependencies(std::vector<ResourceLocation> locations, ProgressCallback onProgress,
                            CancellationToken token) {
    const Seconds startTime = Clock::FrameTime();
    std::int64_t total = 0;
    onProgress(0);
    for (const ResourceLocation& location : locations) {
        // Asked before the download, after which fewer bytes would be outstanding.
        const std::int64_t size = Bundles().BytesToDownload(location);
        ProgressThrottle throttle(size, PerLocationIncrement);
        co_await Download(location, token, [&](std::int64_t received) {
            // The callback counts within one location: 300 bytes of the second, after a first of
            // 1,000, are reported as 1,300.
            if (throttle.Passes(received)) onProgress(static_cast<float>(total + received));
        });
        total += size;
        onProgress(static_cast<float>(total));
    }
    onProgress(static_cast<float>(total));
    LogDownloadsDone(locations.size(), startTime);
}

Task<> DownloadDependencies(std::vector<ResourceLocation> locations, ProgressCallback onProgress, float increment) {
    const Seconds startTime = Clock::FrameTime();
    // Taken before the first download starts, as the baseline from which the outcome of a failure
    // is worked out below.
    const std::int64_t total = ComputeSize(locations);
    onProgress(0);

    ProgressThrottle throttle(total, increment);
    std::vector<std::int64_t> received(locations.size());
    Semaphore slots(ParallelDownloads);
    std::vector<Task<>> downloads;
    downloads.reserve(locations.size());
    for (std::size_t index = 0; index < locations.size(); ++index) {
        // The index is copied, as the loop moves on while the callback is still in use.
        downloads.push_back(DownloadInTurn(slots.Acquire(), locations[index], [&, index](std::int64_t bytes) {
            // The count is a running total for one location, so it replaces the old one. With 300
            // here and 200 elsewhere the sum is 500.
            received[index] = bytes;
            const std::int64_t sum = std::reduce(received.begin(), received.end());
            if (throttle.Passes(sum)) onProgress(static_cast<float>(sum));
        }));
    }
    std::int64_t done = total;
    try {
        co_await WhenAll(std::move(downloads));
    } catch (const std::exception& error) {
        // A bundle missing here is fetched again when something loads it, and fails there for that one alone.
        DebugConsole::LogError(LogScope::Assets,
                               Format("Downloading the bundles of {0} locations failed: {1}", locations.size(), error));
        // What is still outstanding is asked for anew: of 1,000 bytes with 300 missing, 700 are
        // reported.
        done = total - ComputeSize(locations);
    }
    // The throttle may have held back the last bytes, so the end is reported in any case.
    onProgress(static_cast<float>(done));
    LogDownloadsDone(locations.size(), startTime);
}

void CleanCache() {
    try {
        const bool cleaned = Bundles().CleanCache();
        // Not reached if the call before it throws; the handler then logs that error.
        const bool cleared = Bundles().ClearCache();
        LogInfo(Format("{0}: Cleared cache '{1}' and cleaned bundle cache '{2}'", "CleanCache", cleared, cleaned));
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format("{0}: Error cleaning cache: {1}", "CleanCache", error));
    }
}

}  // namespace corvane::AddressableProxy
