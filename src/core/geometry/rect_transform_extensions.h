// How canvas rectangles lie to each other, wherever their objects are. A rectangle includes its lower and left edges.
#pragma once

#include <array>

#include "engine/graphics/canvas/canvas.h"
#include "engine/scene/transform.h"

namespace corvane {

// A rectangle at an object's place.
struct RectTransform {
    const corvane::Transform& Transform;
    CanvasRect Rect;
};

namespace RectTransformExtensions {

// Bottom left, top left, top right and bottom right, in the world.
std::array<Vector3, 4> GetCorners(const RectTransform& rectangle);

// These ask which of the other's corners lie inside: any, the top left and the bottom right, or the top left.
bool Overlaps(const RectTransform& rectangle, const RectTransform& other);
bool Contains(const RectTransform& rectangle, const RectTransform& other);
bool ContainsMinRect(const RectTransform& rectangle, const RectTransform& other);

}  // namespace RectTransformExtensions
}  // namespace corvane
