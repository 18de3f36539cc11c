// The sounds and the two videos that the sample's triggers play.
#pragma once

#include <filesystem>

namespace corvane::sample {

void WriteSounds(const std::filesystem::path& show);
void WriteDashboardVideo(const std::filesystem::path& show);
void WriteDesignFilm(const std::filesystem::path& show);

}  // namespace corvane::sample
