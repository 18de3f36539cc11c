// The groups that all sound passes through: Master, and beneath it one for each kind of sound. Each exposes its level
// in decibels, as a parameter with its name and "Volume".
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lifetime/lifetime.h"

namespace corvane {

class AudioMixerGroup final : public LifetimeOwner {
public:
    // At this level and below a group is silent.
    static constexpr float SilenceDecibels = -80;

    AudioMixerGroup(std::string name, const AudioMixerGroup* parent) : name(std::move(name)), parent(parent) {}

    const std::string& Name() const { return name; }
    // "Master/Music".
    std::string Path() const;
    // The factor on a sound's amplitude, by this group and those above it.
    float Gain() const;

    float Decibels = 0;

private:
    std::string name;
    const AudioMixerGroup* parent;
};

class AudioMixer final {
public:
    AudioMixer();

    // The group at that path and those beneath it.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view path);

    // False, or none, for a parameter that the mixer lacks.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter);

private:
    AudioMixerGroup* FindByParameter(std::string_view parameter);

    std::deque<AudioMixerGroup> groups;
};

}  // namespace corvane
