// Saves a model as glTF 2.0: the JSON file and, beside it, a .bin of the same name.
#pragma once

#include <filesystem>

#include "sample/vehicle/model.h"

namespace corvane::sample {

void WriteGltf(const std::filesystem::path& file, const Model& model);

}  // namespace corvane::sample
