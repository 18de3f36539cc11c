// The folder of downloaded bundles. A bundle is found by its name and content hash, so the host's address may change
// without anything being fetched again. Only whole, verified bundles ever carry their final name.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/bundles/catalog.h"

namespace corvane {

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder; }

    std::filesystem::path PathOf(const CatalogBundle& bundle) const;
    bool Contains(const CatalogBundle& bundle) const;

    // A place to download to that no other download of this process uses.
    std::filesystem::path NewPartialPath() const;
    // Moves a downloaded file into the cache. Throws BundleError if it is not that bundle.
    void Admit(const CatalogBundle& bundle, const std::filesystem::path& partial) const;

    // Removes every other bundle, but no download in progress. False if one could not be removed.
    bool KeepOnly(const std::vector<CatalogBundle>& bundles) const;
    // Removes what downloads left behind when the application was killed.
    void RemovePartials() const;

private:
    std::filesystem::path folder;
};

}  // namespace corvane
