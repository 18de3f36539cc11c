/*
 * Queues what the keyboard and touchscreen report and applies it in the engine's input phase, so
 * that the answers hold still for the rest of the frame. The reporting functions add closures to
 * Pending; the subscription made by Devices runs them in order, and they change the state that the
 * query functions read. Nothing here is locked, so reports and queries belong on the thread that
 * runs the frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace corvane::Input {
namespace {

struct Finger {
    int Id;
    Vector2 Position;
};

struct Devices : LifetimeOwner {
    corvane::Lifetime EngineLifetime = Engine::Current().Lifetime();
    std::vector<std::function<void()>> Pending;
    Event<KeyPress> KeyPressed;
    std::set<char32_t> HeldKeys;
    // In the order of landing, so the first is the oldest.
    std::vector<Finger> Fingers;
    bool WasPressed = false;
    bool WasReleased = false;
    Vector2 Delta{0};

    Devices() {
        Engine::Current().On(FramePhase::Input).Subscribe(Lifetime(), [this] {
            WasPressed = WasReleased = false;
            Delta = Vector2(0);
            // The list is taken out first: a KeyPressed subscriber may report another key, which
            // then waits for the next frame rather than growing the list being walked.
            for (const auto& apply : std::exchange(Pending, {})) apply();
        });
    }
};

// Each engine gets devices of its own.
Devices& Current() {
    static std::unique_ptr<Devices> devices;
    // New devices start without the held keys, fingers and pending reports of the previous engine.
    if (!devices || devices->EngineLifetime != Engine::Current().Lifetime()) devices = std::make_unique<Devices>();
    return *devices;
}

}  // namespace

void PressKey(KeyPress press) {
    Current().Pending.emplace_back([press] {
        // Comes before the event, so that a subscriber already finds the key held. A repeated
        // press adds nothing to the set but is emitted again.
        Current().HeldKeys.insert(press.Character);
        Current().KeyPressed.Emit(press);
    });
}

void ReleaseKey(char32_t character) {
    Current().Pending.emplace_back([character] { Current().HeldKeys.erase(character); });
}

void ReleaseAllKeys() {
    Current().Pending.emplace_back([] { Current().HeldKeys.clear(); });
}

void TouchDown(int finger, Vector2 position) {
    Current().Pending.emplace_back([finger, position] {
        auto& devices = Current();
        // A finger whose lifting was lost must not hold the press for good.
        std::erase_if(devices.Fingers, [&](const Finger& known) { return known.Id == finger; });
        // Just the first finger begins a press; a second one landing beside it leaves the flag
        // alone.
        devices.WasPressed |= devices.Fingers.empty();
        devices.Fingers.push_back({finger, position});
    });
}

void TouchMove(int finger, Vector2 position) {
    Current().Pending.emplace_back([finger, position] {
        auto& devices = Current();
        const auto found = std::ranges::find(devices.Fingers, finger, &Finger::Id);
        if (found == devices.Fingers.end()) return;
        // Several moves in one frame add up: from (10, 10) by way of (13, 10) to (14, 12) gives
        // (4, 2).
        if (found == devices.Fingers.begin()) devices.Delta += position - found->Position;
        // Kept up to date for the other fingers too, so that there is no jump when one of them
        // becomes the oldest.
        found->Position = position;
    });
}

void TouchUp(int finger) {
    Current().Pending.emplace_back([finger] {
        auto& devices = Current();
        const bool wasDown =
            std::erase_if(devices.Fingers, [&](const Finger& known) { return known.Id == finger; }) > 0;
        // A lift of an unknown finger ends no press. After a tap that begins and ends within one
        // frame, both flags are set while IsPressed is false.
        devices.WasReleased |= wasDown && devices.Fingers.empty();
    });
}

// The event belongs to the current engine's devices, so the reference must not outlive them.
const Event<KeyPress>& KeyPressed() {
    return Current().KeyPressed;
}
bool IsKeyHeld(char32_t character) {
    return Current().HeldKeys.contains(character);
}
bool IsPressed() {
    return !Current().Fingers.empty();
}
bool WasPressedThisFrame() {
    return Current().WasPressed;
}
bool WasReleasedThisFrame() {
    return Current().WasReleased;
}
Vector2 TouchDelta() {
    return Current().Delta;
}

}  // namespace corvane::Input
