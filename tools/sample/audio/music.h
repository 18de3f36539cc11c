// The sample show's background music: two quiet pieces, played by a small synthesiser, that loop without a seam.
#pragma once

#include <filesystem>

namespace corvane::sample {

void WriteMusic(const std::filesystem::path& show);

}  // namespace corvane::sample
