/*
 * Evaluates a looping curve between sorted keys; ReadJson enforces strictly rising times, so no
 * span has zero length.
 */
#include "engine/tweens/animation_curve.h"

#include <algorithm>

#include "engine/tweens/ease.h"

namespace corvane {

float AnimationCurve::EvaluateLooped(float time) const {
    if (keys.size() < 2) return keys.empty() ? 0 : keys.front().y;
    const float start = keys.front().x;
    time = start + Repeat(time - start, keys.back().x - start);
    // The last key is left out of the search, so next is always valid: with keys at 0, 1 and 3,
    // time 2 eases from 1 to 3.
    const auto next = std::find_if(keys.begin() + 1, keys.end() - 1, [time](Vector2 key) { return key.x > time; });
    const Vector2 last = *std::prev(next);
    return Lerp(last.y, next->y, ApplyEase(Ease::InOutSine, InverseLerp(last.x, next->x, time)));
}

void ReadJson(const JsonNode& node, AnimationCurve& curve) {
    node.ReadInto(curve.keys);
    if (std::ranges::adjacent_find(curve.keys, [](Vector2 a, Vector2 b) { return a.x >= b.x; }) != curve.keys.end())
        node.Fail("each key must come later than the one before");
}

}  // namespace corvane
