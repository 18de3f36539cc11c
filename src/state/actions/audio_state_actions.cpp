/*
 * Builds audio actions and applies them to the state. A group action carries a whole AudioState in
 * which just one group is filled in, and Reduce copies one field of that group.
 */
#include "state/actions/audio_state_actions.h"

#include <algorithm>

namespace corvane::AudioStateActions {
namespace {

RefusableAction<Action> ForGroup(ModType type, std::string_view name, AudioGroup group, AudioGroupInfo info) {
    // Checked before Payload.Group is used; for an unlisted group the result holds a name and no
    // action.
    if (std::ranges::find(AllAudioGroups, group) == AllAudioGroups.end()) return {.Name = name};
    Action action{.Type = type, .Group = group};
    action.Payload.Group(group) = info;
    return {action, name};
}

}  // namespace

Action SetAll(const AudioState& state) {
    return {ModType::SetAll, state};
}

Action SetActiveBackgroundMusicId(const NullableString& id) {
    return {ModType::SetActiveBackgroundMusicId, {.ActiveBackgroundMusicId = id}};
}

RefusableAction<Action> SetVolume(AudioGroup group, int volume) {
    return ForGroup(ModType::SetVolume, "AudioStateActions::SetVolume", group, {.Volume = volume});
}

RefusableAction<Action> ToggleMute(AudioGroup group, bool muted) {
    return ForGroup(ModType::ToggleMute, "AudioStateActions::ToggleMute", group, {.Muted = muted});
}

void Reduce(VeloraState& state, const Action& action) {
    AudioState& live = state.AudioState;
    const AudioState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetAll: live = given; break;
        // The payload's Muted is merely a default here, so copying the whole group would overwrite
        // the mute: after SetVolume(AudioGroup::Master, 40) Volume is 40 and Muted stays as it
        // was.
        case ModType::SetVolume: live.Group(action.Group).Volume = given.Group(action.Group).Volume; break;
        case ModType::ToggleMute: live.Group(action.Group).Muted = given.Group(action.Group).Muted; break;
        case ModType::SetActiveBackgroundMusicId: live.ActiveBackgroundMusicId = given.ActiveBackgroundMusicId; break;
    }
    state.MarkChanged(live);
}

}  // namespace corvane::AudioStateActions
