// Turns one finger into drags and two into a pinch. The mouse wheel pinches too.
#pragma once

#include <array>

#include "ui/gestures/drag_area.h"

namespace corvane {

class TouchGesturesDetector final : public DragArea {
public:
    static constexpr float PinchPerWheelNotch = 24;
    static constexpr int StepsPerWheelNotch = 3;

    using DragArea::DragArea;

    // The operator's wheel; turning it away spreads the fingers.
    void TurnWheel(float notches);

    void Receive(std::string_view command, const Json& argument) override;

    // Pixels from where the drag began; y points up.
    Event<Vector2> OnDragStarted;
    Event<Vector2> OnDragDetected;
    Event<Vector2> OnDragCompleted;
    // Pixels by which the fingers have spread since the value before.
    Event<float> OnPinchDetected;
    Event<float> OnPinchCompleted;

private:
    struct Pointer {
        int Id;
        Vector2 Start;
        Vector2 Current;
    };
    using Slot = std::optional<Pointer>;

    void OnBeginDrag(int pointerId, Vector2 position) override;
    void OnDrag(int pointerId, Vector2 position) override;
    void OnEndDrag(int pointerId, Vector2 position) override;
    void OnHidden() override { slots = {}; }

    Pointer* PointerOf(int pointerId);
    bool IsPinching() const { return slots[0] && slots[1]; }
    // Between the fingers of a pinch.
    float Spread() const {
        const Slot& first = slots[0];
        const Slot& second = slots[1];
        return first && second ? glm::distance(first->Current, second->Current) : 0;
    }

    std::array<Slot, 2> slots;
    float pinchDistance = 0;
};

}  // namespace corvane
