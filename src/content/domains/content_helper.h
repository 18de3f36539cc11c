// The rule by which a content file names its domain.
#pragma once

#include <filesystem>
#include <string>

#include "core/utilities/string_extensions.h"

namespace corvane::ContentHelper {

// The file's name without its extension, up to the first blank: "<id> (2).zip" belongs to <id>.
inline std::string ExtractDomainId(const std::filesystem::path& archivePath) {
    return StringExtensions::FirstFromSplit(archivePath.stem().string(), " ");
}

}  // namespace corvane::ContentHelper
