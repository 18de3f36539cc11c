// A smooth path through points, in its object's space. Its parameter runs from 0 to 1 in step with the distance
// covered, however unevenly the points are spaced.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace corvane {

class Spline final : public Component {
public:
    static constexpr std::size_t MaxPoints = 1024;

    Spline() = default;
    explicit Spline(const std::vector<Vector3>& points) { SetPoints(points); }

    void SetPoints(const std::vector<Vector3>& points);

    float Length() const { return samples.back().Distance; }
    Vector3 LocalPosition(float t) const;
    // Zero on a path of no length.
    Vector3 LocalDirection(float t) const;
    // As near to the Y axis as the path allows at its start, and carried along from there without twisting.
    Vector3 LocalUp(float t) const;
    // In the world.
    Vector3 Position(float t) const;

    void Read(JsonFields& fields) override;

private:
    struct Sample {
        float Distance = 0;
        Vector3 Position{0};
        Vector3 Direction{0};
        Vector3 Up = Directions::Up;
    };

    void Orient();
    Vector3 Interpolate(Vector3 Sample::* field, float t) const;

    // Never empty, and each further along than the one before.
    std::vector<Sample> samples{1};
};

}  // namespace corvane
