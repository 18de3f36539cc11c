#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

// One picture of a video, laid out like a Texture's pixels.
struct VideoFrame {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

}  // namespace corvane
