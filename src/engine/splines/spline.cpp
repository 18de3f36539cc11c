/*
 * Turns points into a table of samples along a smooth curve, and answers queries by interpolating
 * between neighbouring samples. SetPoints walks the curve span by span, adding up straight
 * distances, and then Orient gives each sample its direction and up vector. Orient needs the
 * finished positions, so it runs last.
 */
#include "engine/splines/spline.h"

#include <algorithm>

#include "engine/json/json_reader.h"
#include "engine/scene/transform.h"
#include "engine/text/format.h"

namespace corvane {
namespace {

constexpr int SamplesPerSpan = 24;
constexpr float MinStep = 1e-5f;

// Between a point and the next. The handles are measured by this span alone, so that a short span beside a long one
// does not overshoot.
Vector3 PointOnSpan(const std::vector<Vector3>& points, std::size_t span, float t) {
    const Vector3 from = points[span], to = points[span + 1];
    // At either end of the path the missing neighbour is the end point itself, and the handle then
    // points straight along the span.
    const Vector3 before = points[span > 0 ? span - 1 : 0], after = points[std::min(span + 2, points.size() - 1)];
    // A third of the span keeps a straight one evenly paced: from 0 to 9 the handles lie at 3 and
    // 6, and t = 0.5 gives 4.5.
    const float reach = glm::distance(from, to) / 3;
    const Vector3 along = Normalized(to - from);
    const Vector3 leaving = from + Normalized(Normalized(from - before) + along) * reach;
    const Vector3 arriving = to - Normalized(along + Normalized(after - to)) * reach;
    const Vector3 middle = Lerp(leaving, arriving, t);
    return Lerp(Lerp(Lerp(from, leaving, t), middle, t), Lerp(middle, Lerp(arriving, to, t), t), t);
}

}  // namespace

void Spline::SetPoints(const std::vector<Vector3>& points) {
    // The first sample is there even without points, because Length and Interpolate rely on one.
    samples = {{.Position = points.empty() ? Vector3(0) : points.front()}};
    for (std::size_t span = 0; span + 1 < points.size(); ++span) {
        // Step 0 would repeat the end of the span before. Three points give at most 1 + 2 * 24 =
        // 49 samples.
        for (int step = 1; step <= SamplesPerSpan; ++step) {
            const Vector3 position = PointOnSpan(points, span, static_cast<float>(step) / SamplesPerSpan);
            const float distance = Length() + glm::distance(samples.back().Position, position);
            // Skips steps that hardly advance, such as those between duplicate points, so that
            // distances strictly grow and Interpolate never divides by a zero gap.
            if (distance > Length() + MinStep) samples.push_back({distance, position});
        }
    }
    Orient();
}

Vector3 Spline::LocalPosition(float t) const {
    return Interpolate(&Sample::Position, t);
}

Vector3 Spline::LocalDirection(float t) const {
    return Normalized(Interpolate(&Sample::Direction, t));
}

Vector3 Spline::LocalUp(float t) const {
    return Normalized(Interpolate(&Sample::Up, t));
}

Vector3 Spline::Position(float t) const {
    return Transform().TransformPoint(LocalPosition(t));
}

void Spline::Read(JsonFields& fields) {
    const auto points = fields.Get("points").As<std::vector<Vector3>>();
    if (points.size() > MaxPoints) fields.Fail("points", Format("must not be more than {0}", MaxPoints));
    SetPoints(points);
}

void Spline::Orient() {
    Vector3 up = Directions::Up;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const Sample& before = samples[index > 0 ? index - 1 : 0];
        const Sample& after = samples[std::min(index + 1, samples.size() - 1)];
        const Vector3 direction = Normalized(after.Position - before.Position);
        // The previous up vector serves as the hint for the next, which carries the orientation
        // along the path.
        up = LookRotation(direction, up) * Directions::Up;
        samples[index].Direction = direction;
        samples[index].Up = up;
    }
}

Vector3 Spline::Interpolate(Vector3 Sample::* field, float t) const {
    // On a path of length 8, t = 0.25 looks for distance 2; between samples at 1.5 and 2.5 it
    // blends them half and half. Below 0 the first sample answers, and from 1 on the last.
    const float distance = t * Length();
    const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::Distance);
    if (next == samples.begin()) return samples.front().*field;
    if (next == samples.end()) return samples.back().*field;
    const Sample& last = *std::prev(next);
    return Lerp(last.*field, (*next).*field, InverseLerp(last.Distance, next->Distance, distance));
}

}  // namespace corvane
