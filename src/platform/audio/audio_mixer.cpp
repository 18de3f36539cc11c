/*
 * Builds a two-level tree of groups and finds them by path or by level parameter. Each group
 * points at its parent and no gain is stored, so a new level on Master reaches the groups beneath
 * it the next time their Gain is asked for.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

namespace corvane {

std::string AudioMixerGroup::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

float AudioMixerGroup::Gain() const {
    if (Decibels <= SilenceDecibels) return 0;
    // Levels add up in decibels, so factors multiply: -20 under a parent at -20 gives 0.1 * 0.1 =
    // 0.01.
    return std::pow(10.f, Decibels / 20) * (parent ? parent->Gain() : 1);
}

AudioMixer::AudioMixer() {
    // The parent pointers stay valid while groups are added, because a deque does not move its
    // elements when it grows at the end.
    const AudioMixerGroup& master = groups.emplace_back("Master", nullptr);
    for (const char* name : {"Music", "Vehicle", "UserInteraction", "VoiceLines", "Video"}) {
        groups.emplace_back(name, &master);
    }
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view path) {
    // The slash on both sides makes only whole names match: "Master/Mus" does not find
    // "Master/Music".
    const std::string prefix = std::string(path) + '/';
    std::vector<AudioMixerGroup*> matches;
    for (auto& group : groups) {
        if ((group.Path() + '/').starts_with(prefix)) matches.push_back(&group);
    }
    return matches;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = FindByParameter(parameter);
    if (group) group->Decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) {
    const AudioMixerGroup* group = FindByParameter(parameter);
    return group ? std::optional(group->Decibels) : std::nullopt;
}

AudioMixerGroup* AudioMixer::FindByParameter(std::string_view parameter) {
    const auto match = std::ranges::find(groups, parameter, [](auto& group) { return group.Name() + "Volume"; });
    return match == groups.end() ? nullptr : &*match;
}

}  // namespace corvane
