/*
 * Compares a picture's pixel count with the bound from the first bytes of a PNG file alone; data
 * that does not begin as one is left alone.
 */
#include "pack/picture_check.h"

#include <fmt/format.h>

#include <stdexcept>

namespace corvane {
namespace {

using namespace std::string_view_literals;

// The signature, and the length and type of the header chunk, which comes first.
constexpr std::string_view PngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;

// Reads the first four bytes, most significant first: 00 00 10 00 gives 4096.
std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

bool IsPng(std::string_view file) {
    // The 8 extra bytes are the width and height, so both reads by the caller stay inside the
    // file.
    return file.size() >= PngStart.size() + 8 && file.starts_with(PngStart);
}

}  // namespace

void CheckPictureSize(std::string_view file, const std::string& name) {
    if (!IsPng(file)) return;
    const std::uint32_t width = BigEndian(file.substr(PngStart.size())),
                        height = BigEndian(file.substr(PngStart.size() + 4));
    // Multiplied in 64 bits, since 65536 x 65536 would wrap to 0 in 32.
    if (std::uint64_t(width) * height > MaxPictureSide * MaxPictureSide)
        throw std::runtime_error(fmt::format("{0}: The picture has {1} x {2} pixels, which is more than {3} x {3}.",
                                             name, width, height, MaxPictureSide));
}

}  // namespace corvane
