// Takes the files that the application's package carries into the hosting folder. Meant for a worker thread; every
// file appears whole or not at all.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/tasks/cancellation.h"

namespace corvane {

struct CopyTally {
    int WrittenFiles = 0;
    bool Success = true;
};

struct BundledFiles {
    static constexpr std::string_view HeadsetAssetBundleName = "headset-apk-container";

    std::filesystem::path SourceFolder;
    std::filesystem::path HostingFolder;
    std::vector<std::filesystem::path> Catalogs;
    std::vector<std::filesystem::path> Others;

    // A package of the same version can still come from another run of the packer. Its catalogue would not accept the
    // files hosted for the earlier one, so they are removed, to be copied and exported anew.
    void RemoveIfOfAnotherCatalog() const;
    // Catalogues are always overwritten.
    CopyTally Copy(bool overwrite, const CancellationToken& token) const;
    // Failures are only logged: the show can go on without an installer.
    void ExportHeadsetApk() const;
};

}  // namespace corvane
