// One picture of a video, laid out like a Texture's pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

struct VideoFrame {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

}  // namespace corvane
