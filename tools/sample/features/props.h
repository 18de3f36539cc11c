// The meshes and pictures that the features of all sample vehicles share.
#pragma once

#include <filesystem>

namespace corvane::sample {

void WriteProps(const std::filesystem::path& show);

// The charging post is built about the vehicle's socket, which lies this high on every vehicle.
constexpr float SocketHeight = 0.84f;

}  // namespace corvane::sample
