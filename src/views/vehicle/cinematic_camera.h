// The cinematic camera flies a path around the vehicle, which therefore must not be moved or turned meanwhile.
#pragma once

#include "state/orin_redux.h"

namespace corvane::CinematicCamera {

inline bool IsOnIn(const UiState& state) {
    return state.CameraViewMode.ViewMode == ViewMode::Cinematic;
}

inline bool IsOn() {
    return IsOnIn(OrinRedux::State().UiState);
}

inline Stream<bool> Changes() {
    return Observe(&VeloraState::UiState).Select(IsOnIn).DistinctUntilChanged();
}

}  // namespace corvane::CinematicCamera
