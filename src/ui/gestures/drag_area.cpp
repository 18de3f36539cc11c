/*
 * Tracks each finger by its id from press to release. Once a finger is far enough from where it
 * was pressed, its moves reach the subclass as a drag. One that is lifted before that raises only
 * the pointer events.
 */
#include "ui/gestures/drag_area.h"

namespace corvane {
namespace {

PointerEvent ReadPointer(const Json& point) {
    const auto number = [&](const char* name) { return point.at(name).get<float>(); };
    // x and y fill Position, u and v ViewportPoint.
    return {point.at("id").get<int>(), {number("x"), number("y")}, {number("u"), number("v")}};
}

}  // namespace

void DragArea::Press(const PointerEvent& pointer) {
    if (!AcceptsInput()) return;
    fingers.insert_or_assign(pointer.PointerId, Finger{pointer.Position});
    OnPointerDown.Emit(pointer);
}

void DragArea::Move(const PointerEvent& pointer) {
    const auto found = fingers.find(pointer.PointerId);
    if (found == fingers.end()) return;
    // The straight distance from the press counts, not the path: 6 pixels right and 8 up make 10
    // and begin a drag. That move is reported as the beginning only, not as a drag as well.
    if (found->second.IsDragging) {
        OnDrag(pointer.PointerId, pointer.Position);
    } else if (glm::distance(found->second.PressPosition, pointer.Position) >= DragThreshold) {
        found->second.IsDragging = true;
        OnBeginDrag(pointer.PointerId, pointer.Position);
    }
}

void DragArea::Release(const PointerEvent& pointer) {
    // Does not ask AcceptsInput, so a drag that has begun also ends if the area was blocked
    // meanwhile.
    const auto finger = fingers.extract(pointer.PointerId);
    if (!finger) return;
    OnPointerUp.Emit(pointer);
    if (finger.mapped().IsDragging) OnEndDrag(pointer.PointerId, pointer.Position);
}

void DragArea::Receive(std::string_view command, const Json& argument) {
    if (command == "press") return Press(ReadPointer(argument));
    if (command == "move") return Move(ReadPointer(argument));
    if (command == "release") return Release(ReadPointer(argument));
    Control::Receive(command, argument);
}

}  // namespace corvane
