/*
 * Checks that touches of several fingers form one press, whose beginning and end are each reported
 * for a single frame.
 */
#include "engine/input/input.h"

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
    // Both touches arrived before the frame, which reports their sum: (15, 8) - (10, 10).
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

}  // namespace
}  // namespace corvane
