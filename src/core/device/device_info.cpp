/*
 * Reads the identity of the current device, and takes its IMEI from the name of a file in the
 * download folder.
 */
#include "core/device/device_info.h"

#include "core/files/file_io_utility.h"
#include "core/utilities/string_extensions.h"

namespace corvane {

const std::string& DeviceInfo::UniqueId() {
    return Device::Current().Identity().Id;
}

const std::string& DeviceInfo::Name() {
    return Device::Current().Identity().Name;
}

const std::string& DeviceInfo::Model() {
    return Device::Current().Identity().Model;
}

DeviceType DeviceInfo::Type() {
    return Device::Current().Identity().Type;
}

// Not cached: at start-up the folder may still be closed to the application.
std::optional<std::string> DeviceInfo::Imei() {
    try {
        for (const auto& file : FileIoUtility::GetFiles(Device::Current().Folders().Download, ImeiFileSearchPattern)) {
            const std::vector<std::string> parts = StringExtensions::Split(file.stem().string(), ImeiFileNameSeparator);
            // The number is the second part of the name, without the extension. Names with fewer
            // parts or an invalid number are passed over, and the first valid one wins.
            if (parts.size() >= 2 && ImeiValidator::IsValid(parts[1])) return parts[1];
        }
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;  // A folder that cannot be listed provisions nothing.
    }
    return std::nullopt;
}

bool ImeiValidator::IsValid(std::string_view imei) {
    constexpr size_t Length = 15;
    if (imei.size() != Length || imei.find_first_not_of("0123456789") != std::string_view::npos) return false;

    int sum = 0;
    for (size_t i = 0; i < Length; ++i) {
        // The Luhn check: every second digit counts double, and a result of two digits is replaced
        // by its digit sum, so 7 becomes 14 and then 14 - 9 = 5. The total must be a multiple of
        // 10.
        const int value = (imei[i] - '0') * (i % 2 == 1 ? 2 : 1);
        sum += value >= 10 ? value - 9 : value;
    }
    return sum % 10 == 0;
}

}  // namespace corvane
