/*
 * Brings catalogues and bundles from a host to the disk, and templates from there into memory.
 * LoadCatalog fetches a catalogue and turns its bundles into locations, and Download, LoadTemplate
 * and the cleaning of the cache work from those. What arrives is compared with a hash before it is
 * used: a catalogue with the one in its hash file, a bundle with the one in its catalogue. The
 * list of catalogues may change whenever a coroutine is suspended, so the methods take copies of
 * what they need or touch the list only between waits.
 */
#include "platform/bundles/bundle_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "platform/bundles/bundle_error.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/decoded_bundle.h"
#include "platform/bundles/fetch_error.h"
#include "platform/http/http.h"
#include "platform/http/url.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CatalogSuffix = ".json";
constexpr std::string_view HashSuffix = ".hash";

// A file that cannot be saved needs `neededBytes`, unless the host announced its size.
Task<std::string> Fetch(HttpRequest request, CancellationToken token, std::function<void(std::int64_t)> onProgress = {},
                        std::int64_t neededBytes = 0) {
    HttpResult result = co_await Http::Send(request, token, std::move(onProgress));
    // Comes before the look at the result, so that a cancelled request ends as a cancellation and
    // not as a failed fetch.
    token.ThrowIfCancelled();
    if (!result.IsSuccess()) {
        throw FetchError(fmt::format("Cannot fetch '{}': {}", request.Url, result.ErrorText()),
                         FetchFailure::Of(result, request.TargetFile.parent_path(), neededBytes));
    }
    co_return std::move(result.Body);
}

Task<std::string> FetchCatalogHash(std::string url, CancellationToken token) {
    if (!Url::IsHttp(url) || !url.ends_with(CatalogSuffix))
        throw BundleError(fmt::format("'{}' is not the address of a catalogue", url));
    // The hash lies beside the catalogue: for "cars.json" it is read from "cars.hash".
    url.replace(url.size() - CatalogSuffix.size(), url.npos, HashSuffix);
    auto hash = Catalog::ReadHash(co_await Fetch({.Url = url}, token));
    if (!hash) throw BundleError(fmt::format("'{}' holds no hash", url));
    co_return std::move(*hash);
}

// For cleaning up, where a file that is already gone or cannot be removed must not hide the error
// that led there.
void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Unlike RunOnWorker, stops waiting when the token is cancelled.
template <class Work>
Task<> RunCancellably(Work work, CancellationToken token) {
    // The work may still be running on its worker after a cancelled wait has unwound the caller.
    // It must therefore own all that it uses, and both callers capture by value.
    token.ThrowIfCancelled();
    const CompletionSource<> finished;
    // Captures nothing and takes everything as parameters, which live in the coroutine's own
    // frame. Captures would lie in this local lambda, which is gone once the wait has been given
    // up.
    const auto run = [](Work work, CompletionSource<> finished) -> Task<> {
        try {
            co_await RunOnWorker(std::move(work));
            finished.Complete();
        } catch (...) {
            // Hands the error of the work to whoever waits below.
            finished.Fail(std::current_exception());
        }
    };
    const Task<> running = run(std::move(work), finished);
    co_await finished.GetTask(token);
}

}  // namespace

BundleSystem::BundleSystem(const fs::path& persistentFolder)
    : cachedCatalogFolder(persistentFolder / "Catalogs"), cache(persistentFolder / "BundleCache") {
    // No download of this system has begun yet, so the partial files found here are leftovers.
    cache.RemovePartials();
}

Task<std::optional<std::string>> BundleSystem::LoadCatalog(std::string url, CancellationToken token) {
    // Everything that can fail on the network or in parsing comes before the list is changed, so a
    // failed reload leaves the earlier catalogue in place.
    CatalogText fetched = co_await FetchCatalogText(url, token);
    LoadedCatalog loaded{.Url = url, .Hash = Crypto::Hash(fetched.Text)};
    // Bundles lie in the folder of their catalogue: "sets/cars.json" gives "sets/", to which each
    // encoded name is added.
    const std::string folderUrl = url.substr(0, url.rfind('/') + 1);
    for (const CatalogBundle& bundle : Catalog::Parse(fetched.Text, url).Bundles)
        loaded.Locations.push_back({folderUrl + Url::EncodeSegment(bundle.Name), bundle});

    // Looked up only now, with no wait before the assignment, since the list may have changed
    // during the fetch. A reloaded catalogue keeps its position, which decides who comes first in
    // Locations.
    const auto earlier = std::ranges::find(catalogs, url, &LoadedCatalog::Url);
    (earlier == catalogs.end() ? catalogs.emplace_back() : *earlier) = std::move(loaded);
    co_return std::move(fetched.UncachedReason);
}

// The cached copy only spares the next load a download, so a device whose storage is full still loads what its host
// sends.
Task<BundleSystem::CatalogText> BundleSystem::FetchCatalogText(std::string url, CancellationToken token) {
    // The hash is asked of the host each time, even when a copy is cached, so that an outdated
    // copy is never taken for the current catalogue.
    const std::string hash = co_await FetchCatalogHash(url, token);
    const fs::path cached = cachedCatalogFolder / (hash + std::string(CatalogSuffix));
    // The copy is named by its hash but is hashed again all the same. One that was damaged on disk
    // is passed over and fetched anew.
    if (fs::exists(cached) && Crypto::HashFile(cached) == hash) co_return CatalogText{ReadFile(cached)};

    CatalogText fetched{co_await Fetch({.Url = url}, token)};
    // This also happens when the host replaces the catalogue between the two requests.
    if (Crypto::Hash(fetched.Text) != hash)
        throw BundleError(fmt::format("The catalogue '{}' does not match its hash", url));
    try {
        WriteFileAtomically(cached, fetched.Text);
    } catch (const std::system_error& error) {
        fetched.UncachedReason = error.what();
    }
    co_return fetched;
}

Task<std::vector<std::string>> BundleSystem::CheckForCatalogUpdates(CancellationToken token) {
    std::vector<std::string> changed;
    // A copy, since catalogues may come and go during the requests.
    for (const LoadedCatalog& catalog : std::vector(catalogs)) {
        // The requests run one after another, and one that fails ends the whole check with its
        // error.
        if (co_await FetchCatalogHash(catalog.Url, token) != catalog.Hash) changed.push_back(catalog.Url);
    }
    co_return changed;
}

Task<std::vector<std::string>> BundleSystem::UpdateCatalogs(std::vector<std::string> ids, CancellationToken token) {
    std::vector<std::string> uncachedReasons;
    for (const std::string& id : ids) {
        if (auto reason = co_await LoadCatalog(id, token)) uncachedReasons.push_back(std::move(*reason));
    }
    // Runs only after all the catalogues have been loaded. If one of them throws, the old bundles
    // stay on disk.
    CleanCache();
    co_return uncachedReasons;
}

std::vector<ResourceLocation> BundleSystem::Locations() const {
    std::vector<ResourceLocation> locations;
    for (const LoadedCatalog& catalog : catalogs) {
        for (const ResourceLocation& location : catalog.Locations) {
            // Catalogues in the same folder can name the same bundle and then give the same
            // address. The one that comes first in the list wins.
            if (std::ranges::count(locations, location.InternalId, &ResourceLocation::InternalId) == 0)
                locations.push_back(location);
        }
    }
    return locations;
}

std::int64_t BundleSystem::BytesToDownload(const ResourceLocation& location) const {
    return cache.Contains(location.Bundle) ? 0 : location.Bundle.Size;
}

Task<> BundleSystem::Download(ResourceLocation location, CancellationToken token,
                              std::function<void(std::int64_t)> onProgress) {
    token.ThrowIfCancelled();
    if (cache.Contains(location.Bundle)) co_return;

    try {
        const fs::path partial = cache.NewPartialPath();
        // Removes the partial file on every way out. After a successful Admit it has already been
        // moved, and there is nothing left to remove.
        const ScopeExit removePartial([&] { RemoveQuietly(partial); });
        co_await Fetch({.Url = location.InternalId, .TargetFile = partial}, token, std::move(onProgress),
                       location.Bundle.Size);
        // Hashing a large bundle takes time, so it is done on a worker. The cache is copied into
        // the work because this object may be gone before the work ends.
        co_await RunCancellably([cache = cache, bundle = location.Bundle, partial] { cache.Admit(bundle, partial); },
                                token);
    } catch (const std::system_error& error) {
        // What the cache could not keep needs the bundle's room there.
        FetchFailure failure = FetchFailure::Of(error, cache.Folder());
        failure.NeededBytes = location.Bundle.Size;
        throw FetchError(error.what(), std::move(failure));
    }
}

bool BundleSystem::CleanCache() {
    std::vector<CatalogBundle> bundles;
    // With no catalogue loaded the list is empty, and every finished bundle is removed.
    for (const ResourceLocation& location : Locations()) bundles.push_back(location.Bundle);
    return cache.KeepOnly(bundles);
}

ResourceLocation BundleSystem::Locate(const std::string& assetKey) const {
    for (const ResourceLocation& location : Locations()) {
        if (std::ranges::count(location.Bundle.Assets, assetKey) > 0) return location;
    }
    throw BundleError(fmt::format("No catalogue has the asset '{}'", assetKey));
}

Task<std::shared_ptr<SceneTemplate>> BundleSystem::LoadTemplate(AssetReference reference, CancellationToken token) {
    // A copy, as the catalogues may be replaced or cleared during the waits below.
    const ResourceLocation location = Locate(reference.Key());
    co_await Download(location, token);

    // Shared with the worker, which can then still write its result when this coroutine has been
    // cancelled and is gone.
    const auto decoded = std::make_shared<std::optional<DecodedBundle>>();
    co_await RunCancellably(
        [decoded, file = cache.PathOf(location.Bundle)] {
            // Armed only while the container is opened and its checksums are compared. A failure
            // in decoding after that keeps the file, since a new download with the same hash would
            // bring the same bytes.
            ScopeExit dropDamaged([&] { RemoveQuietly(file); });
            const Bundle bundle = Bundle::Open(file);
            dropDamaged.Dismiss();
            decoded->emplace(bundle);
        },
        token);

    std::optional<DecodedBundle>& bundle = *decoded;
    if (!bundle) throw BundleError("The bundle was not decoded");
    const auto sceneTemplate = bundle->Get<SceneTemplate>(reference.Key());
    // A bundle often arrives in the frame in which the operator screen draws its answer to the request, so the check,
    // which builds a whole copy, waits for the next one.
    co_await NextFrame(token);
    sceneTemplate->Validate();
    co_return sceneTemplate;
}

}  // namespace corvane
