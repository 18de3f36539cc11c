/*
 * Keeps up to two dragging fingers in slots: one filled slot is a drag, two are a pinch. Drag
 * values are whole offsets from the start, while pinch values are changes since the last one, so
 * pinchDistance must follow each step. The wheel bypasses the slots and raises the pinch events
 * itself.
 */
#include "ui/gestures/touch_gestures_detector.h"

#include <algorithm>
#include <utility>

namespace corvane {

void TouchGesturesDetector::TurnWheel(float notches) {
    if (!AcceptsInput() || notches == 0) return;
    // Fingers report a pinch in many small steps, and listeners limit what one step can do.
    for (int step = 0; step < StepsPerWheelNotch; ++step)
        OnPinchDetected.Emit(notches * PinchPerWheelNotch / StepsPerWheelNotch);
    // Zero, because the steps have already carried the whole turn: one notch makes three steps of
    // 8 pixels.
    OnPinchCompleted.Emit(0);
}

void TouchGesturesDetector::Receive(std::string_view command, const Json& argument) {
    command == "wheel" ? TurnWheel(argument.get<float>()) : DragArea::Receive(command, argument);
}

void TouchGesturesDetector::OnBeginDrag(int pointerId, Vector2 position) {
    // A third finger gets no slot, so PointerOf does not find it and its later moves and release
    // are ignored.
    if (IsPinching()) return;
    slots[slots[0] ? 1 : 0] = Pointer{pointerId, position, position};
    if (IsPinching()) {
        // Without this the first step would be measured from the distance of an earlier pinch.
        pinchDistance = Spread();
    } else {
        OnDragStarted.Emit(Vector2(0));
    }
}

void TouchGesturesDetector::OnDrag(int pointerId, Vector2 position) {
    auto* pointer = PointerOf(pointerId);
    if (!pointer) return;
    pointer->Current = position;
    if (IsPinching()) {
        // The exchange stores the new distance and returns the old one: spreading from 100 to 130
        // pixels emits 30.
        OnPinchDetected.Emit(Spread() - std::exchange(pinchDistance, Spread()));
    } else {
        OnDragDetected.Emit(position - pointer->Start);
    }
}

void TouchGesturesDetector::OnEndDrag(int pointerId, Vector2) {
    const auto* pointer = PointerOf(pointerId);
    if (!pointer) return;
    if (IsPinching()) {
        OnPinchCompleted.Emit(Spread() - pinchDistance);
    } else {
        OnDragCompleted.Emit(pointer->Current - pointer->Start);
    }
    // Emptied last, because IsPinching, Spread and pointer above still read the slot.
    std::ranges::replace_if(slots, [&](const Slot& slot) { return slot && slot->Id == pointerId; }, std::nullopt);
}

TouchGesturesDetector::Pointer* TouchGesturesDetector::PointerOf(int pointerId) {
    for (auto& slot : slots) {
        if (slot && slot->Id == pointerId) return &*slot;
    }
    return nullptr;
}

}  // namespace corvane
