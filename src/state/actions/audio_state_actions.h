// Changes to the volumes and the background music. Volumes are taken as given, and a "toggle" sets, never inverts.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::AudioStateActions {

enum class ModType { SetAll, SetVolume, ToggleMute, SetActiveBackgroundMusicId };

struct Action {
    ModType Type;
    AudioState Payload;
    AudioGroup Group = AudioGroup::Master;
};

Action SetAll(const AudioState& state);
Action SetActiveBackgroundMusicId(const NullableString& id);

// These make no action for a group that does not exist.
RefusableAction<Action> SetVolume(AudioGroup group, int volume);
RefusableAction<Action> ToggleMute(AudioGroup group, bool muted);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::AudioStateActions
