// The default volumes, and the paths of the mixer groups that sounds are routed to.
#pragma once

#include <string_view>

namespace corvane::AudioConstants {

// In percent.
inline constexpr int DefaultMasterVolume = 50;
inline constexpr int DefaultVolume = 100;

inline constexpr std::string_view MusicGroupPath = "Master/Music";
inline constexpr std::string_view VehicleGroupPath = "Master/Vehicle";
inline constexpr std::string_view UserInteractionGroupPath = "Master/UserInteraction";
inline constexpr std::string_view VideoGroupPath = "Master/Video";

}  // namespace corvane::AudioConstants
