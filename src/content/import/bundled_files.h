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

    // Catalogues are always overwritten.
    CopyTally Copy(bool overwrite, const CancellationToken& token) const;
    // Failures are only logged: the show can go on without an installer.
    void ExportHeadsetApk() const;
};

}  // namespace corvane
