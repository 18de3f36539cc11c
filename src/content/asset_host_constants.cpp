/*
 * Builds the content folders' paths from the device's persistent folder and tells finished files
 * by their names.
 */
#include "content/asset_host_constants.h"

#include <algorithm>

#include "platform/device/device.h"

namespace corvane::AssetHostConstants {

std::filesystem::path HostingPath() {
    return Device::Current().Folders().Persistent / HostingSubDirectory;
}

std::filesystem::path VideoClipsPath() {
    return Device::Current().Folders().Persistent / VideoClipsDirectory;
}

// Each part of the path counts, not just the last: ".import/a.json" is unfinished because of its
// folder.
bool IsFinished(const std::filesystem::path& relativePath) {
    return std::ranges::none_of(relativePath,
                                [](const std::filesystem::path& name) { return name.native().starts_with('.'); });
}

}  // namespace corvane::AssetHostConstants
