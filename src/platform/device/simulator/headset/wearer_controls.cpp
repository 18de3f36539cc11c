#include "platform/device/simulator/headset/wearer_controls.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace corvane {
namespace {

constexpr std::pair<char32_t, Vector3> Steps[] = {
    {U'w', {0, 0, 1}}, {U's', {0, 0, -1}}, {U'd', {1, 0, 0}}, {U'a', {-1, 0, 0}}, {U'e', {0, 1, 0}}, {U'q', {0, -1, 0}},
};

}  // namespace

WearerControls::WearerControls(SimulatedTracking& tracking, SimulatorKeys& keys) : tracking(tracking) {
    keys.Add("Drag", "Look around");
    keys.Add("W A S D", "Walk");
    keys.Add("Q E", "Crouch, rise");
    keys.Add("R", "Step back to the car");

    Input::KeyPressed().Subscribe(Lifetime(), [&tracking](const KeyPress& press) {
        if (press.Character == U'r') tracking.TakeStandpoint();
    });
    // Before the updates, so that everything in a frame sees the same head.
    Engine::Current().On(FramePhase::Tasks).Subscribe(Lifetime(), [this] { MoveHead(); });
}

void WearerControls::MoveHead() {
    Vector3 direction(0);
    for (const auto& [key, step] : Steps) {
        if (Input::IsKeyHeld(key)) direction += step;
    }
    const Vector2 turn = Input::TouchDelta() * DegreesPerPixel;
    const float distance = MetresPerSecond * static_cast<float>(Clock::DeltaTime().count());

    WearerHead head = tracking.Head();
    head.Yaw += turn.x;
    head.Pitch -= turn.y;
    head.Position += AngleAxis(head.Yaw, Directions::Up) * Normalized(direction) * distance;
    tracking.MoveHead(head);
}

}  // namespace corvane
