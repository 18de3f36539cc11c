/*
 * Presses keys through the engine's input and checks that InputActions runs the subscribed actions
 * only between Enable and Dispose.
 */
#include "core/input/input_actions.h"

#include "engine/input/input.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using InputActionsTest = EngineTest;

TEST_F(InputActionsTest, KeysPerformTheirActionsOnlyWhileEnabled) {
    InputActions actions;
    std::string performed;
    actions.Keyboard().UIZoomIn.Subscribe(Lifetime(), [&] { performed += "zoom "; });
    actions.Keyboard().ToggleDimensions.Subscribe(Lifetime(), [&] { performed += "dimensions "; });
    actions.Keyboard().LoadNextVehicle.Subscribe(Lifetime(), [&] { performed += "next "; });
    // Of the two presses of + only one may count, and likewise of 2, since Ctrl or the keypad
    // makes another key of it. The text is cleared as it is returned, so each round starts empty.
    const auto pressAll = [&] {
        Input::PressKey({.Character = U'+'});
        Input::PressKey({.Character = U'+', .Ctrl = true});
        Input::PressKey({.Character = U'2', .IsOnKeypad = true});
        Input::PressKey({.Character = U'2'});
        Input::PressKey({.Key = Key::RightArrow});
        Frames();
        return std::exchange(performed, {});
    };

    EXPECT_EQ(pressAll(), "");
    actions.Enable();
    // A second Enable must not double the handlers.
    actions.Enable();
    EXPECT_EQ(pressAll(), "zoom dimensions next ");
    actions.Dispose();
    EXPECT_EQ(pressAll(), "");
}

}  // namespace
}  // namespace corvane
