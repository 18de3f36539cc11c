// The application's keyboard commands, by name.
#pragma once

#include "engine/input/input.h"
#include "engine/lifetime/service.h"

namespace corvane {

class InputActions final : public Service {
public:
    // Each is raised once per press of its key.
    struct KeyboardActions {
        Event<> ChangeLanguage;       // L
        Event<> UIZoomIn;             // Ctrl +
        Event<> UIZoomOut;            // Ctrl -
        Event<> LoadPreviousVehicle;  // Left arrow
        Event<> LoadNextVehicle;      // Right arrow
        Event<> ChangeVehiclerColor;  // 1
        Event<> ToggleDimensions;     // 2
        Event<> ToggleVehicleLights;  // 3
    };

    const KeyboardActions& Keyboard() const { return keyboard; }

    // Nothing is raised until the actions are enabled.
    void Enable();
    void Disable() { enabled.End(); }

private:
    void OnKeyPressed(const KeyPress& press);

    KeyboardActions keyboard;
    LifetimeSource enabled;
};

}  // namespace corvane
