#include "engine/graphics/jpeg_reader.h"

#include <algorithm>
#include <csetjmp>
#include <stdexcept>

// The library's header needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace corvane {
namespace {

constexpr int BytesPerPixel = 4;
// Each scan of a progressive file goes over the whole picture, and a file may hold as many as it likes: a small one
// could keep the decoder busy for minutes. Encoders write about ten.
constexpr int MaxScans = 100;
// After these the decoder goes on with blocks of its own making: the coded data ran out, or lost its way.
constexpr int LostDataWarnings[] = {JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_ARITH_BAD_CODE, JWRN_MUST_RESYNC};

// A rounded x * y / 255.
std::uint8_t Scale(std::uint8_t x, std::uint8_t y) {
    const unsigned product = unsigned(x) * y + 128;
    return std::uint8_t((product + (product >> 8)) >> 8);
}

}  // namespace

// The library reports a failure by calling a function that must not return, and so it jumps back to the setjmp of the
// step that called the library. Nothing in those steps has a destructor that the jump would skip.
struct JpegReader::Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failure{};
    std::span<const std::uint8_t> file;
    std::uint8_t* pixels = nullptr;

    // Also after a failed start, and so here rather than in the reader, which a throwing constructor never destroys.
    ~Decoder() { jpeg_destroy_decompress(&info); }

    [[noreturn]] static void Fail(j_common_ptr info) {
        std::longjmp(static_cast<Decoder*>(info->client_data)->failure, 1);
    }

    // Level -1 is a warning about the file; the others are traces, and nothing is printed.
    static void Warn(j_common_ptr info, int level) {
        if (level < 0 && std::ranges::find(LostDataWarnings, info->err->msg_code) != std::end(LostDataWarnings)) {
            Fail(info);
        }
    }

    static void CountScans(j_common_ptr info) {
        if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) Fail(info);
    }

    static bool ReadHeader(Decoder& decoder) {
        if (setjmp(decoder.failure) != 0) return false;
        jpeg_create_decompress(&decoder.info);
        decoder.info.progress = &decoder.progress;
        jpeg_mem_src(&decoder.info, decoder.file.data(), decoder.file.size());
        jpeg_read_header(&decoder.info, TRUE);
        // Four channels are CMYK, which ReadPixels turns into RGB; the library adds the alpha to the others.
        decoder.info.out_color_space = decoder.info.num_components == 4 ? JCS_CMYK : JCS_EXT_RGBA;
        return true;
    }

    static bool ReadRows(Decoder& decoder) {
        if (setjmp(decoder.failure) != 0) return false;
        jpeg_decompress_struct& info = decoder.info;
        jpeg_start_decompress(&info);
        if (info.output_width != info.image_width || info.output_height != info.image_height ||
            info.output_components != BytesPerPixel) {
            return false;
        }
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = decoder.pixels + std::size_t(info.output_scanline) * info.output_width * BytesPerPixel;
            if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
        }
        return true;
    }
};

bool JpegReader::IsJpeg(std::span<const std::uint8_t> file) {
    return file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8;
}

JpegReader::JpegReader(std::span<const std::uint8_t> file) : decoder(std::make_unique<Decoder>()) {
    decoder->file = file;
    decoder->info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = Decoder::Fail;
    decoder->errors.emit_message = Decoder::Warn;
    decoder->progress.progress_monitor = Decoder::CountScans;
    decoder->info.client_data = decoder.get();
    if (!Decoder::ReadHeader(*decoder)) throw std::invalid_argument("The picture is damaged.");
}

JpegReader::~JpegReader() = default;

int JpegReader::Width() const {
    return int(decoder->info.image_width);
}

int JpegReader::Height() const {
    return int(decoder->info.image_height);
}

std::vector<std::uint8_t> JpegReader::ReadPixels() {
    std::vector<std::uint8_t> pixels(std::size_t(Width()) * std::size_t(Height()) * BytesPerPixel);
    decoder->pixels = pixels.data();
    if (!Decoder::ReadRows(*decoder)) throw std::invalid_argument("The picture is damaged.");
    if (decoder->info.out_color_space == JCS_CMYK) {
        // As such files are written, the channels are inverted: 255 is no ink.
        for (std::size_t at = 0; at < pixels.size(); at += BytesPerPixel) {
            const std::uint8_t black = pixels[at + 3];
            for (std::size_t channel = 0; channel < 3; ++channel)
                pixels[at + channel] = Scale(pixels[at + channel], black);
            pixels[at + 3] = 255;
        }
    }
    return pixels;
}

}  // namespace corvane
