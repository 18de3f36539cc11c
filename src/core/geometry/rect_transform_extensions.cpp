#include "core/geometry/rect_transform_extensions.h"

#include <algorithm>

namespace corvane::RectTransformExtensions {
namespace {

constexpr size_t TopLeft = 1;
constexpr size_t BottomRight = 3;

bool IsInside(const RectTransform& rectangle, Vector3 worldPoint) {
    const Vector2 point = rectangle.Transform.InverseTransformPoint(worldPoint);
    return glm::all(glm::greaterThanEqual(point, rectangle.Rect.Min())) &&
           glm::all(glm::lessThan(point, rectangle.Rect.Max()));
}

}  // namespace

std::array<Vector3, 4> GetCorners(const RectTransform& rectangle) {
    return rectangle.Rect.Corners(rectangle.Transform);
}

bool Overlaps(const RectTransform& rectangle, const RectTransform& other) {
    return std::ranges::any_of(GetCorners(other), [&](Vector3 corner) { return IsInside(rectangle, corner); });
}

bool Contains(const RectTransform& rectangle, const RectTransform& other) {
    return ContainsMinRect(rectangle, other) && IsInside(rectangle, GetCorners(other)[BottomRight]);
}

bool ContainsMinRect(const RectTransform& rectangle, const RectTransform& other) {
    return IsInside(rectangle, GetCorners(other)[TopLeft]);
}

}  // namespace corvane::RectTransformExtensions
