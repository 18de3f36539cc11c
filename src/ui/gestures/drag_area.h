// The base of controls that follow fingers: it tells drags from taps.
#pragma once

#include <map>

#include "engine/math/math.h"
#include "ui/controls/control.h"

namespace corvane {

struct PointerEvent {
    int PointerId = 0;
    Vector2 Position{0};       // Window pixels from the lower left corner.
    Vector2 ViewportPoint{0};  // Within the area, from (0, 0) at its lower left to (1, 1).
};

class DragArea : public Control {
public:
    // Pixels that a finger must travel before it drags.
    static constexpr float DragThreshold = 10;

    using Control::Control;

    // The operator's fingers.
    void Press(const PointerEvent& pointer);
    void Move(const PointerEvent& pointer);
    void Release(const PointerEvent& pointer);

    void Receive(std::string_view command, const Json& argument) override;

    Event<PointerEvent> OnPointerDown;
    Event<PointerEvent> OnPointerUp;

protected:
    virtual void OnBeginDrag(int pointerId, Vector2 position) = 0;
    virtual void OnDrag(int pointerId, Vector2 position) = 0;
    virtual void OnEndDrag(int pointerId, Vector2 position) = 0;

private:
    struct Finger {
        Vector2 PressPosition;
        bool IsDragging = false;
    };

    std::map<int, Finger> fingers;
};

}  // namespace corvane
