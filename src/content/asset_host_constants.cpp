#include "content/asset_host_constants.h"

#include "platform/device/device.h"

namespace corvane::AssetHostConstants {

std::filesystem::path HostingPath() {
    return Device::Current().Folders().Persistent / HostingSubDirectory;
}

std::filesystem::path VideoClipsPath() {
    return Device::Current().Folders().Persistent / VideoClipsDirectory;
}

}  // namespace corvane::AssetHostConstants
