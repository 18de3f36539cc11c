// Who this device is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace corvane {

namespace DeviceInfo {

inline constexpr std::string_view ImeiFileSearchPattern = "IMEI*.txt";
inline constexpr char ImeiFileNameSeparator = '_';

const std::string& UniqueId();
const std::string& Name();
const std::string& Model();
DeviceType Type();
// Provisioned by a file named IMEI_<15 digits>.txt in the download folder.
std::optional<std::string> Imei();

}  // namespace DeviceInfo

namespace ImeiValidator {
// Fifteen digits that pass the Luhn check.
bool IsValid(std::string_view imei);
}  // namespace ImeiValidator

}  // namespace corvane
