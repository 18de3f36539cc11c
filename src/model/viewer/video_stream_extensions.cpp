/*
 * Turns the video output's options into localization keys by joining a fixed prefix and the
 * member's name, so renaming an enum member changes its key.
 */
#include "model/viewer/video_stream_extensions.h"

#include "core/logging/debug_console.h"

namespace corvane {
namespace {

// A member's key ends in its name.
template <class E>
std::string KeyOf(E value, std::string_view prefix, std::string_view typeName) {
    std::string name = EnumName(value);
    // Parsing the name back shows whether the value is a real member.
    if (ParseEnum<E>(name)) return std::string(prefix) + name;
    DebugConsole::LogWarning(LogScope::Localization, Format("Missing {0} localization key: {1}", typeName, name));
    return name;
}

}  // namespace

std::string VideoStreamModeExtensions::ToLocalizationKey(VideoStreamMode mode) {
    // VehicleOnly gives "Main/Tabs/Stream/StreamModeVehicleOnly".
    return KeyOf(mode, "Main/Tabs/Stream/StreamMode", "VideoStreamMode");
}

std::string VideoStreamQualityStateExtensions::ToLocalizationKey(VideoStreamQualityState quality) {
    return KeyOf(quality, "Main/Tabs/Stream/StreamQuality", "StreamQualityState");
}

}  // namespace corvane
