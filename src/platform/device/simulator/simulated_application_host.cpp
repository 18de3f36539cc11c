/*
 * Keeps the pause and focus state and notifies listeners when a request changes it.
 */
#include "platform/device/simulator/simulated_application_host.h"

namespace corvane {

SimulatedApplicationHost::SimulatedApplicationHost(std::string packageVersionName)
    : packageVersionName(std::move(packageVersionName)) {}

void SimulatedApplicationHost::AnnounceStart() {
    PauseChanged.Emit(false);
    SetFocused(true);
}

void SimulatedApplicationHost::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    // A paused application never has the focus.
    if (paused) SetFocused(false);
    // Listeners lose the focus before they hear of the pause, and hear of the resumption before
    // they get the focus back.
    PauseChanged.Emit(paused);
    if (!paused) SetFocused(true);
}

void SimulatedApplicationHost::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) FocusChanged.Emit(focused);
}

}  // namespace corvane
