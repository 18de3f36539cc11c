// Where log files go, and how their names tell the time.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/device/device.h"

namespace corvane::LogConstants {

inline constexpr std::string_view LogsRootFolder = "Logs";
inline constexpr std::string_view LogDateTimeFormat = "yyyy-MM-dd_HH-mm-ss";

inline std::filesystem::path LogsPath() {
    return Device::Current().Folders().Persistent / LogsRootFolder;
}

}  // namespace corvane::LogConstants
