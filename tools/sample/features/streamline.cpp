/*
 * Finds a smooth line around a body by shrinking radii about a lengthwise axis. Each of 49
 * stations from nose to tail first gets the smallest radius that keeps its distance from the
 * solid. Repeated averaging then tightens the line, with those radii as a lower limit.
 */
#include "sample/features/streamline.h"

namespace corvane::sample {

// A thread that is pulled taut over the body, at a hand's breadth from it.
Line Streamline(const Design& design, const BodySurface& surface, float angle) {
    constexpr int Count = 49;
    constexpr float Gap = 0.08f, Upstream = 0.3f, Wake = 0.52f;
    const float reach = design.Chassis.Length / 2 + 0.9f;
    const vec3 outwards{std::sin(angle), std::cos(angle), 0};
    const auto at = [&](int index, float radius) {
        const float z = std::lerp(reach, -reach, float(index) / (Count - 1));
        return vec3(0, design.Chassis.Clearance + 0.33f, z) + radius * outwards;
    };

    std::vector<float> least;
    for (int i = 0; i < Count; ++i) {
        const float free = i < Count / 2 ? Upstream : Wake;
        // Comes in from outside in steps of 5 mm, until the point 0.08 further in touches the
        // solid or the free radius is reached.
        float radius = 1.6f;
        while (radius > free && surface.Solid(at(i, radius - Gap)) > 0) radius -= 0.005f;
        least.push_back(radius);
    }
    std::vector<float> radii = least;
    for (int pass = 0; pass < 16; ++pass) {
        // The last two passes drop the limit to smooth the kinks it leaves, so the line may come
        // slightly closer than Gap.
        const bool roundsOff = pass >= 14;
        // The first and last stations keep their radii and hold the line's ends.
        for (int i = 1; i + 1 < Count; ++i)
            radii[i] = std::max((radii[i - 1] + 2 * radii[i] + radii[i + 1]) / 4, roundsOff ? 0 : least[i]);
    }
    Line line;
    for (int i = 0; i < Count; ++i) line.push_back(at(i, radii[i]));
    return line;
}

}  // namespace corvane::sample
