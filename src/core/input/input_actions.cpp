#include "core/input/input_actions.h"

namespace corvane {
namespace {

using Actions = InputActions::KeyboardActions;

struct Binding {
    Event<> Actions::* Action;
    corvane::Key Key;
    char32_t Character = 0;
    bool NeedsCtrl = false;
};

constexpr Binding Bindings[] = {
    {&Actions::ChangeVehiclerColor, Key::Character, U'1'}, {&Actions::ChangeLanguage, Key::Character, U'l'},
    {&Actions::LoadPreviousVehicle, Key::LeftArrow},       {&Actions::LoadNextVehicle, Key::RightArrow},
    {&Actions::UIZoomIn, Key::Character, U'+', true},      {&Actions::UIZoomOut, Key::Character, U'-', true},
    {&Actions::ToggleVehicleLights, Key::Character, U'3'}, {&Actions::ToggleDimensions, Key::Character, U'2'},
};

}  // namespace

void InputActions::Enable() {
    Input::KeyPressed().Subscribe(enabled.RestartWithin(Lifetime()),
                                  [this](const KeyPress& press) { OnKeyPressed(press); });
}

void InputActions::OnKeyPressed(const KeyPress& press) {
    const bool isKeypadDigit = press.IsOnKeypad && press.Character >= U'0' && press.Character <= U'9';
    if (isKeypadDigit) return;
    for (const auto& binding : Bindings) {
        if (binding.Key == press.Key && binding.Character == press.Character && (press.Ctrl || !binding.NeedsCtrl)) {
            (keyboard.*binding.Action).Emit();
        }
    }
}

}  // namespace corvane
