// The keyboard and the touchscreen. The window reports what happens, as may a test, and it takes effect in the input
// step of the next frame. A mouse counts as a finger.
#pragma once

#include "engine/math/math.h"
#include "engine/streams/event.h"

namespace corvane {

enum class Key { Character, LeftArrow, RightArrow };

struct KeyPress {
    corvane::Key Key = Key::Character;
    char32_t Character = 0;  // What the key is labelled with in the current layout; letters in lower case.
    bool Ctrl = false;
    bool IsOnKeypad = false;
};

namespace Input {

// Positions are window pixels from the lower left corner.
void PressKey(KeyPress press);
void ReleaseKey(char32_t character);
void ReleaseAllKeys();
void TouchDown(int finger, Vector2 position);
void TouchMove(int finger, Vector2 position);
void TouchUp(int finger);

const Event<KeyPress>& KeyPressed();
bool IsKeyHeld(char32_t character);

// A press lasts from the first finger's landing until the last one is lifted.
bool IsPressed();
bool WasPressedThisFrame();
bool WasReleasedThisFrame();
// How far the oldest finger has moved in this frame.
Vector2 TouchDelta();

}  // namespace Input
}  // namespace corvane
