#include "engine/tweens/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace corvane {
namespace {

// The "in" form of each family, in the order of Ease. The other two forms are mirror images of it.
constexpr std::array<float (*)(float), 5> Families{
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
};

}  // namespace

float ApplyEase(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace corvane
