/*
 * Measures the horizontal travel from where the drag began, and reports when it crosses the
 * threshold and, on release, the completed swipe.
 */
#include "ui/gestures/horizontal_swipe_detector.h"

#include <cmath>

namespace corvane {

void HorizontalSwipeDetector::OnDrag(int, Vector2 position) {
    const bool isDetected = std::abs(position.x - start.x) > SwipeDistanceThreshold;
    if (isDetected == wasSwipeDetected) return;
    wasSwipeDetected = isDetected;
    // A finger 160 pixels to the right and 120 up has travelled 200, so the direction is 0.8.
    OnSwipeDetected.Emit(isDetected ? DirectionTo(position) : 0);
}

void HorizontalSwipeDetector::OnEndDrag(int, Vector2 position) {
    if (std::abs(position.x - start.x) < SwipeDistanceThreshold) return;
    OnSwipeDetected.Emit(0);
    OnSwipeCompleted.Emit(DirectionTo(position));
}

}  // namespace corvane
