// Reads a picture's size from its header before a decoder sees it. A PNG decoder refuses a header that claims a huge
// size as if the file were no picture at all; the author is better told the size, as the applications tell it.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The applications' bound: a picture has at most as many pixels as a square of this side.
constexpr std::size_t MaxPictureSide = 4096;

// Throws std::runtime_error, naming the picture, for a PNG file whose header gives more pixels than that.
void CheckPictureSize(std::string_view file, const std::string& name);

}  // namespace corvane
