// What the packer says about the content that it put into the tablet's package.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace corvane {

struct AssetBundleFileRegister {
    static constexpr std::string_view RemoteCatalogPlayerVersion = "remote";

    bool HasBundledDomain = false;
    std::vector<std::string> BundledFiles;  // To be imported from the package's content folder.
    std::vector<std::string> CatalogNames{CatalogName(".hash"), CatalogName(".json")};
    std::vector<std::string> BundleSyncExclusion{"apk"};

    // Lists a file once, however often it is added.
    void AddBundledFile(const std::string& fileName);

    // Whether headsets leave this bundle alone, as they do the one with their own installer.
    bool IsSyncExcluded(std::string_view internalId) const;

    std::string ToSummary() const;

    void Read(JsonFields& fields);

private:
    static std::string CatalogName(std::string_view extension);
};

// Where the headset installer is found among the tablet's bundles.
struct ApkInjectionSettings {
    AssetReference ApkAssetReference;
    std::int64_t ApkByteLength = 0;

    void Read(JsonFields& fields);
};

}  // namespace corvane
