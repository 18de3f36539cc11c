// The two applications as the soak runs them, each telling its Probe what its state is.
#pragma once

#include <filesystem>

namespace corvane::Bench {

// With an operator who does something at random several times a second.
int PlayTablet(const std::filesystem::path& device, unsigned seed);
int PlayHeadset(const std::filesystem::path& device);

}  // namespace corvane::Bench
