// Changes to the operator screen and its screensaver.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::UiStateActions {

// The warning about an unhandled kind prints its position in this list, counted from 0, so
// SetScreensaverDelay is 7. Inserting a kind in the middle shifts the numbers in the log.
enum class ModType {
    SetViewMode,
    SetDisplayFramerateOverlay,
    SetDisplayObserverMenu,
    SetCameraViewMode,
    SetEnableFullscreenVehicleViewer,
    SetScreensaverModeEnabled,
    SetScreensaverColorSwitchMode,
    SetScreensaverDelay,
    SetVehicleSwitchingEnabled,
    SetVehicleViewIsFadedToBlack,
    SetDisplayInfoTextOverlay
};
using Action = StateAction<ModType, UiState>;

Action SetViewMode(ViewModus mode);
Action SetDisplayFramerateOverlay(bool display);
Action SetDisplayObserverMenu(bool display);
// Replaces the mode and the id together, so a null id overwrites the former one.
Action SetCameraViewMode(ViewMode mode, const NullableString& id);
Action SetEnableFullscreenVehicleViewer(bool enabled);
Action SetScreensaverModeEnabled(bool enabled);
Action SetScreensaverColorSwitchMode(ScreensaverColorSwitchMode mode);
Action SetScreensaverDelay(float seconds);
Action SetVehicleSwitchingEnabled(bool enabled);
Action SetVehicleViewIsFadedToBlack(bool isFaded);
Action SetDisplayInfoTextOverlay(bool display);

// Marks the state as changed for the kinds it handles, even if the value is the same.
void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::UiStateActions
