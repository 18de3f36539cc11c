// A value over time, authored as [[seconds, value], ...] in rising order. It eases from each key to the next.
#pragma once

#include <vector>

#include "engine/json/json_reader.h"

namespace corvane {

class AnimationCurve final {
public:
    // After its last key it begins again. A curve without keys is 0.
    float EvaluateLooped(float time) const;

    friend void ReadJson(const JsonNode& node, AnimationCurve& curve);

private:
    std::vector<Vector2> keys;
};

}  // namespace corvane
