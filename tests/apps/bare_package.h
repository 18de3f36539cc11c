// The package of an application without any show content: quick to lay out, because it needs no packer.
#pragma once

#include <filesystem>

#include "engine/json/json_reader.h"

namespace corvane {

// Fills `deviceFolder`/package from the authored data, as version 1.0.0.
void InstallBarePackage(const std::filesystem::path& deviceFolder);

// Merges `patch` into a JSON file of the package, such as "settings/services.json". Null removes a field.
void PatchPackageFile(const std::filesystem::path& deviceFolder, const std::filesystem::path& file, const Json& patch);

}  // namespace corvane
