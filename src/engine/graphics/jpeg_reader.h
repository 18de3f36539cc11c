// Reads a JPEG file into pixels of eight bits for each of red, green, blue and alpha, row 0 at the top. The header is
// read first, so that the caller can refuse a size before the pixels take their memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace corvane {

class JpegReader final {
public:
    // Whether the file opens as every JPEG file does.
    static bool IsJpeg(std::span<const std::uint8_t> file);

    // Reads the header of `file`, which must outlive the reader; throws std::invalid_argument for a damaged one.
    explicit JpegReader(std::span<const std::uint8_t> file);
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader();

    int Width() const;
    int Height() const;
    // Once only. Throws std::invalid_argument for coded data that is damaged or ends early, rather than show the blocks
    // that the decoder would make up in its place.
    std::vector<std::uint8_t> ReadPixels();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace corvane
