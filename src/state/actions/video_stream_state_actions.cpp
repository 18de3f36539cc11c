/*
 * Builds the actions that change the VideoStreamState and applies them to the store's state. A
 * creator for one field fills that field and leaves the others of its payload at their defaults.
 * Reduce therefore copies by type, since taking such a payload whole would reset the other fields.
 */
#include "state/actions/video_stream_state_actions.h"

namespace corvane::VideoStreamStateActions {

Action SetAll(const VideoStreamState& state) {
    return {ModType::SetAll, state};
}

Action SetIsStreamEnabled(bool enabled) {
    return {ModType::SetIsStreamEnabled, {.IsVideoStreamEnabled = enabled}};
}

Action SetStreamFrameRate(VideoStreamQualityState quality) {
    return {ModType::SetStreamFrameRate, {.StreamFrameRate = quality}};
}

Action SetStreamMode(VideoStreamMode mode) {
    return {ModType::SetStreamMode, {.StreamMode = mode}};
}

void Reduce(VeloraState& state, const Action& action) {
    VideoStreamState& live = state.VideoStreamState;
    const VideoStreamState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetAll: live = given; break;
        case ModType::SetIsStreamEnabled: live.IsVideoStreamEnabled = given.IsVideoStreamEnabled; break;
        case ModType::SetStreamFrameRate: live.StreamFrameRate = given.StreamFrameRate; break;
        case ModType::SetStreamMode: live.StreamMode = given.StreamMode; break;
    }
    // Runs after every case, also when the new value equals the old one.
    state.MarkChanged(live);
}

}  // namespace corvane::VideoStreamStateActions
