/*
 * Keeps verified bundles in one folder next to unfinished downloads, which differ by their
 * extension. A download goes to a path from NewPartialPath, and Admit gives it its final name once
 * hash and size are right. Later lookups rely on that and compare only the size.
 */
#include "platform/bundles/bundle_cache.h"

#include <fmt/format.h>

#include <atomic>
#include <set>

#include "engine/io/files.h"
#include "platform/bundles/bundle_error.h"
#include "platform/bundles/crypto.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PartialExtension = ".partial";

bool IsPartial(const fs::path& file) {
    return file.extension() == PartialExtension;
}

bool RemoveIf(const fs::path& folder, auto predicate) {
    std::error_code error;
    bool removedAll = true;
    // A folder that does not exist gives an empty iteration, and so counts as cleared.
    for (const fs::path& file : fs::directory_iterator(folder, error)) {
        // remove also returns false for a file that is already gone, which is no failure, so the
        // error code decides.
        if (predicate(file) && !fs::remove(file, error) && error) removedAll = false;
    }
    return removedAll;
}

}  // namespace

fs::path BundleCache::PathOf(const CatalogBundle& bundle) const {
    // With the hash in the name, a new version of a bundle lies beside the old one until KeepOnly
    // removes it.
    return folder / fmt::format("{}.{}", bundle.Name, bundle.Hash);
}

bool BundleCache::Contains(const CatalogBundle& bundle) const {
    std::error_code error;
    // On failure file_size returns the largest unsigned value and sets the error, so a missing
    // file is simply not contained. The error must be tested after the call.
    return std::cmp_equal(fs::file_size(PathOf(bundle), error), bundle.Size) && !error;
}

fs::path BundleCache::NewPartialPath() const {
    // Counts from 1 again in each process, so names left by an earlier run would come up again
    // unless RemovePartials has cleared them.
    static std::atomic<unsigned> count = 0;
    fs::create_directories(folder);
    return folder / fmt::format("{}{}", ++count, PartialExtension);
}

void BundleCache::Admit(const CatalogBundle& bundle, const fs::path& partial) const {
    // The size is checked too because Contains goes by it: a bundle admitted with another size
    // would never be found, and would be fetched each time.
    if (Crypto::HashFile(partial) != bundle.Hash || std::cmp_not_equal(fs::file_size(partial), bundle.Size))
        throw BundleError(fmt::format("'{}' is not the bundle that the catalogue describes", bundle.Name));
    PublishFile(partial, PathOf(bundle));
}

bool BundleCache::KeepOnly(const std::vector<CatalogBundle>& bundles) const {
    std::set<fs::path> kept;
    for (const CatalogBundle& bundle : bundles) kept.insert(PathOf(bundle));
    return RemoveIf(folder, [&](const fs::path& file) { return !IsPartial(file) && !kept.contains(file); });
}

void BundleCache::RemovePartials() const {
    RemoveIf(folder, IsPartial);
}

}  // namespace corvane
