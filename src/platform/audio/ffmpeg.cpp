/*
 * Turns FFmpeg's error codes into exceptions, and wraps its process-wide settings, interrupt
 * callback and option dictionaries.
 */
#include "platform/audio/ffmpeg.h"

#include <mutex>

namespace corvane::Ffmpeg {

int Check(int result) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw MediaError(text);
}

void Silence() {
    // The log level holds for the whole process, so one call serves every reader.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

void BoundAllocations() {
    // 8192 x 4320 pixels of four bytes, with room to spare.
    constexpr std::size_t MaxAllocationBytes = 192 << 20;
    static std::once_flag once;
    std::call_once(once, [] { av_max_alloc(MaxAllocationBytes); });
}

AVIOInterruptCB InterruptOn(std::stop_token& stop) {
    // FFmpeg takes a plain function pointer, so the lambda captures nothing and gets the token as
    // its argument.
    return {[](void* token) { return static_cast<std::stop_token*>(token)->stop_requested() ? 1 : 0; }, &stop};
}

Options::Options(std::initializer_list<std::pair<const char*, const char*>> entries) {
    // With flags of 0 the dictionary copies both strings.
    for (const auto& [key, value] : entries) av_dict_set(&dictionary, key, value, 0);
}

}  // namespace corvane::Ffmpeg
