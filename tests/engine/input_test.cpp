#include "engine/input/input.h"

#include "engine/input/input_actions.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressLastsFromTheFirstFingerToTheLast) {
    Input::TouchDown(1, {10, 10});
    Input::TouchMove(1, {15, 8});
    EXPECT_FALSE(Input::IsPressed());
    Frames();
    EXPECT_TRUE(Input::WasPressedThisFrame());
    EXPECT_EQ(Input::TouchDelta(), Vector2(5, -2));

    Input::TouchDown(2, {50, 50});
    Input::TouchUp(1);
    Frames();
    EXPECT_FALSE(Input::WasPressedThisFrame() || Input::WasReleasedThisFrame());

    Input::TouchUp(2);
    Frames();
    EXPECT_TRUE(Input::WasReleasedThisFrame());
    Frames();
    EXPECT_FALSE(Input::WasReleasedThisFrame());
}

TEST_F(InputTest, KeysPerformTheirActionsOnlyWhileEnabled) {
    InputActions actions;
    std::string performed;
    actions.Keyboard().UIZoomIn.Subscribe(Lifetime(), [&] { performed += "zoom "; });
    actions.Keyboard().ToggleDimensions.Subscribe(Lifetime(), [&] { performed += "dimensions "; });
    actions.Keyboard().LoadNextVehicle.Subscribe(Lifetime(), [&] { performed += "next "; });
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
    actions.Enable();
    EXPECT_EQ(pressAll(), "zoom dimensions next ");
    actions.Dispose();
    EXPECT_EQ(pressAll(), "");
}

}  // namespace
}  // namespace corvane
