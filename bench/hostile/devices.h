// The two applications as the hostile benchmark runs them, each telling its Watch what it holds.
#pragma once

#include <filesystem>

namespace corvane::Bench {

// Headset N has the id "headset-N".
int PlayTablet(const std::filesystem::path& device);
int PlayHeadset(const std::filesystem::path& device);

}  // namespace corvane::Bench
