// The pictures for the virtual display, in its proportions of 8 to 3.
#pragma once

#include <filesystem>

namespace corvane::sample {

void WritePanoramas(const std::filesystem::path& show);

}  // namespace corvane::sample
