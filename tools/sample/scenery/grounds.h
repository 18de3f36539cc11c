// The platforms that a vehicle can stand on. Their tops are at height 0, and each comes in four sizes.
#pragma once

#include <filesystem>

namespace corvane::sample {

void WriteGrounds(const std::filesystem::path& show);

}  // namespace corvane::sample
