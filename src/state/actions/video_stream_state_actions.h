// Changes to the tablet's network video output.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::VideoStreamStateActions {

enum class ModType { SetAll, SetIsStreamEnabled, SetStreamFrameRate, SetStreamMode };
using Action = StateAction<ModType, VideoStreamState>;

Action SetAll(const VideoStreamState& state);
Action SetIsStreamEnabled(bool enabled);
Action SetStreamFrameRate(VideoStreamQualityState quality);
Action SetStreamMode(VideoStreamMode mode);

// Changes state in place. SetAll replaces the whole VideoStreamState; the other types copy one
// field from the payload and leave the remaining fields as they are.
void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::VideoStreamStateActions
