// Where the settings of the bundle system are kept.
#pragma once

#include <filesystem>

#include "platform/device/device.h"

namespace corvane::AddressableConstants {

inline std::filesystem::path SettingsTargetDirectory() {
    return Device::Current().Folders().Persistent / "config";
}

}  // namespace corvane::AddressableConstants
