/*
 * Creates the changes to the operator screen and writes them into the live UI state. A creator
 * sets one field of an otherwise default UiState, and Reduce copies that one field across, so the
 * defaults in the payload never reach the live state. This family has no kind that replaces
 * everything at once. An unknown kind is logged and leaves both the state and its change mark
 * alone.
 */
#include "state/actions/ui_state_actions.h"

namespace corvane::UiStateActions {

// Takes a ViewModus, whereas the camera's mode further down is a ViewMode; the two types are not
// interchangeable.
Action SetViewMode(ViewModus mode) {
    return {ModType::SetViewMode, {.ViewMode = mode}};
}

Action SetDisplayFramerateOverlay(bool display) {
    return {ModType::SetDisplayFramerateOverlay, {.DisplayFrameRateOverlay = display}};
}

Action SetDisplayObserverMenu(bool display) {
    return {ModType::SetDisplayObserverMenu, {.DisplayObserverMenu = display}};
}

// Mode and id share one field, so they always change together and an id cannot outlive the mode it
// was sent with. To change one, send the other again.
Action SetCameraViewMode(ViewMode mode, const NullableString& id) {
    return {ModType::SetCameraViewMode, {.CameraViewMode = {mode, id}}};
}

Action SetEnableFullscreenVehicleViewer(bool enabled) {
    return {ModType::SetEnableFullscreenVehicleViewer, {.FullScreenVehicleViewerEnabled = enabled}};
}

Action SetScreensaverModeEnabled(bool enabled) {
    return {ModType::SetScreensaverModeEnabled, {.ScreensaverModeEnabled = enabled}};
}

Action SetScreensaverColorSwitchMode(ScreensaverColorSwitchMode mode) {
    return {ModType::SetScreensaverColorSwitchMode, {.ScreensaverColorSwitchMode = mode}};
}

// The value is stored as given, with no check of its range.
Action SetScreensaverDelay(float seconds) {
    return {ModType::SetScreensaverDelay, {.ScreensaverDelay = seconds}};
}

// The field written belongs to the screensaver, although the name of the kind does not say so.
Action SetVehicleSwitchingEnabled(bool enabled) {
    return {ModType::SetVehicleSwitchingEnabled, {.ScreensaverVehicleSwitchingEnabled = enabled}};
}

Action SetVehicleViewIsFadedToBlack(bool isFaded) {
    return {ModType::SetVehicleViewIsFadedToBlack, {.VehicleViewIsFadedToBlack = isFaded}};
}

Action SetDisplayInfoTextOverlay(bool display) {
    return {ModType::SetDisplayInfoTextOverlay, {.DisplayInfoTextOverlay = display}};
}

void Reduce(VeloraState& state, const Action& action) {
    UiState& live = state.UiState;
    const UiState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetViewMode: live.ViewMode = given.ViewMode; break;
        case ModType::SetDisplayFramerateOverlay: live.DisplayFrameRateOverlay = given.DisplayFrameRateOverlay; break;
        case ModType::SetDisplayObserverMenu: live.DisplayObserverMenu = given.DisplayObserverMenu; break;
        case ModType::SetCameraViewMode: live.CameraViewMode = given.CameraViewMode; break;
        case ModType::SetEnableFullscreenVehicleViewer:
            live.FullScreenVehicleViewerEnabled = given.FullScreenVehicleViewerEnabled;
            break;
        case ModType::SetScreensaverModeEnabled: live.ScreensaverModeEnabled = given.ScreensaverModeEnabled; break;
        case ModType::SetScreensaverColorSwitchMode:
            live.ScreensaverColorSwitchMode = given.ScreensaverColorSwitchMode;
            break;
        case ModType::SetScreensaverDelay: live.ScreensaverDelay = given.ScreensaverDelay; break;
        case ModType::SetVehicleSwitchingEnabled:
            live.ScreensaverVehicleSwitchingEnabled = given.ScreensaverVehicleSwitchingEnabled;
            break;
        case ModType::SetVehicleViewIsFadedToBlack:
            live.VehicleViewIsFadedToBlack = given.VehicleViewIsFadedToBlack;
            break;
        case ModType::SetDisplayInfoTextOverlay: live.DisplayInfoTextOverlay = given.DisplayInfoTextOverlay; break;
        // Returns before MarkChanged, so an unhandled kind does not flag the UI state. The kinds
        // run from 0 to 10; a value of 11 would be logged as "UiStateActions: Unhandled reducer
        // action: 11 - AppState unchanged."
        default: return WarnOfUnhandledAction("UiStateActions", static_cast<int>(action.Type));
    }
    state.MarkChanged(live);
}

}  // namespace corvane::UiStateActions
