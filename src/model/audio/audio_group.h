// The groups of the audio mixer, and the level of one.
#pragma once

#include <array>
#include <string>
#include <tuple>

#include "engine/text/enum_names.h"

namespace corvane {

enum class AudioGroup { Master, Music, Vehicle, UserInteraction, VoiceLines, Video };
CORVANE_ENUM_NAMES(AudioGroup, Master, Music, Vehicle, UserInteraction, VoiceLines, Video)

inline constexpr std::array AllAudioGroups{AudioGroup::Master,          AudioGroup::Music,      AudioGroup::Vehicle,
                                           AudioGroup::UserInteraction, AudioGroup::VoiceLines, AudioGroup::Video};

namespace AudioGroupExtensions {
// The name of the mixer's volume parameter for the group. An unknown group logs an error and gives "".
std::string ToAudioGroupName(AudioGroup group);
}  // namespace AudioGroupExtensions

struct AudioGroupInfo {
    static constexpr bool HasPresenceByte = true;

    int Volume = 100;  // Percent.
    bool Muted = false;

    static auto Fields(auto& self) { return std::tie(self.Volume, self.Muted); }
    bool operator==(const AudioGroupInfo&) const = default;
    std::string ToString() const;
};

}  // namespace corvane
