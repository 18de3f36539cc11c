// Writes the sample show's models and pictures where data/sample expects them.
#pragma once

#include <filesystem>

#include "sample/vehicle/design.h"

namespace corvane::sample {

void WriteVehicle(const std::filesystem::path& show, const Design& design);
void WriteSkies(const std::filesystem::path& show);
void WriteLogos(const std::filesystem::path& show);

}  // namespace corvane::sample
