// Finds what the operator screen shows at a position.
#pragma once

#include <vector>

#include "engine/math/math.h"

class QQuickItem;

namespace corvane::RaycastHelper {

// Every visible item of the tree that covers the position, the frontmost first. Like Qt, it counts the window's pixels
// from the upper left corner.
std::vector<QQuickItem*> RaycastAll(QQuickItem& root, Vector2 screenPosition);

}  // namespace corvane::RaycastHelper
