#include "ui/quick/raycast_helper.h"

#include <QQuickItem>
#include <algorithm>
#include <map>

namespace corvane::RaycastHelper {
namespace {

// In the order of painting: by z, with an item before those of its children that are not below zero.
void CollectHits(QQuickItem& item, QPointF position, std::vector<QQuickItem*>& hits) {
    const bool isHit = item.contains(item.mapFromScene(position));
    if (!item.isVisible() || (item.clip() && !isHit)) return;

    std::multimap<qreal, QQuickItem*> layers{{0, &item}};
    for (QQuickItem* child : item.childItems()) layers.emplace(child->z(), child);
    for (const auto& [z, layer] : layers) {
        if (layer != &item) {
            CollectHits(*layer, position, hits);
        } else if (isHit) {
            hits.push_back(layer);
        }
    }
}

}  // namespace

std::vector<QQuickItem*> RaycastAll(QQuickItem& root, Vector2 screenPosition) {
    std::vector<QQuickItem*> hits;
    CollectHits(root, {screenPosition.x, screenPosition.y}, hits);
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace corvane::RaycastHelper
