// Recognises a swipe to the left or right, also over a scrolling list inside it.
#pragma once

#include "ui/gestures/drag_area.h"

namespace corvane {

// A direction is the x of the swipe's unit vector: positive to the right.
class HorizontalSwipeDetector final : public DragArea {
public:
    static constexpr float SwipeDistanceThreshold = 150;

    using DragArea::DragArea;

    // The direction when the finger gets far enough, and 0 when it no longer is, or is lifted.
    Event<float> OnSwipeDetected;
    Event<float> OnSwipeCompleted;

private:
    void OnBeginDrag(int, Vector2 position) override { start = position; }
    void OnDrag(int, Vector2 position) override;
    void OnEndDrag(int, Vector2 position) override;

    float DirectionTo(Vector2 position) const { return Normalized(Vector3(position - start, 0)).x; }

    Vector2 start{0};
    bool wasSwipeDetected = false;
};

}  // namespace corvane
