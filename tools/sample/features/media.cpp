/*
 * Computes sounds from formulas and a film from lines sampled off a vehicle body, and hands them
 * to writers that put them under the show's directory. Each sound is a function of time that
 * Synthesise turns into a track. For the film, SketchOf and Streamline yield lines in metres, and
 * FilmPicture draws as much of them as is due at a given share of the running time. The three
 * writing functions do not depend on one another.
 */
#include "sample/features/media.h"

#include "sample/designs/designs.h"
#include "sample/features/streamline.h"
#include "sample/imaging/graphics.h"
#include "sample/imaging/strokes.h"
#include "sample/video/mp4.h"

namespace corvane::sample {
namespace {

// Used for both the pictures and the score, so that they end together.
constexpr int FilmSeconds = 8;

// Calls the wave once for each sample, in ascending order of time. Motor relies on this, as its
// wave carries a sum from one call to the next.
Track Synthesise(float seconds, const std::function<float(float time, float step)>& wave) {
    Track track;
    const float step = 1.f / float(track.SampleRate);
    for (int i = 0; float(i) * step < seconds; ++i) track.Samples.push_back(wave(float(i) * step, step));
    return track;
}

// Bells that climb a ninth chord.
Track FilmScore() {
    return Synthesise(FilmSeconds, [](float time, float) {
        float sum = 0, onset = 0;
        // A note starts every 0.7 s, the eighth at 4.9 s. Until then its age is 0, where the
        // attack is 0 too, so it stays silent.
        for (const float pitch : {110.f, 164.8f, 220.f, 277.2f, 329.6f, 493.9f, 554.4f, 659.3f}) {
            const float age = std::max(time - onset, 0.f), phase = 2 * Pi * pitch * age;
            sum += Ease(0, 0.03f, age) * std::exp(-0.7f * age) * (std::sin(phase) + 0.25f * std::sin(2 * phase));
            onset += 0.7f;
        }
        // With its limits reversed, Ease falls, here from 1 at 6.5 s to 0 at 8 s.
        return 0.2f * sum * Ease(FilmSeconds, FilmSeconds - 1.5f, time);
    });
}

// A side view, as (z, y) in metres, in the order in which a designer would draw it.
std::vector<Path> SketchOf(const Design& design, const BodySurface& surface) {
    const Stance& chassis = design.Chassis;
    const auto trace = [](float from, float to, const std::function<vec2(float)>& point) {
        Path path;
        for (int i = 0; i <= 60; ++i) path.push_back(point(std::lerp(from, to, float(i) / 60)));
        return path;
    };
    const float sill = chassis.Clearance + 0.05f, reach = chassis.Length / 2 - 0.16f;
    const auto top = [&](float z) { return vec2(z, surface.OnTop(0, z).Position.y); };
    // Runs downwards from the roof line's own end, so that the two lines meet.
    const auto end = [&](End which) {
        return trace(top(reach * float(which)).y, sill + 0.06f,
                     [&](float y) { return vec2(surface.OnEnd(which, {0, y}).Position.z, y); });
    };
    // Near an axle this is a circle about the hub, a little wider than the arch. Elsewhere it is
    // the sill, which rises by 0.06 towards the ends to meet the lines from `end`.
    const auto hem = [&](float z) {
        const float fromHub = std::min(std::abs(z - chassis.FrontAxle), std::abs(z - chassis.RearAxle));
        const float arch = Square(surface.ArchRadius() + 0.02f) - Square(fromHub);
        return vec2(z,
                    arch > 0 ? chassis.WheelRadius + std::sqrt(arch) : sill + 0.06f * Ease(1.9f, reach, std::abs(z)));
    };
    Path underside;
    const float front = reach + 0.1f;
    // Steps of 1 cm, finer than those of `trace`, keep the steep ends of the wheel arches sharp.
    for (int step = 0; front - float(step) * 0.01f > -reach - 0.05f; ++step)
        underside.push_back(hem(front - float(step) * 0.01f));
    // Follows the roof 0.1 below it, but never sinks under the belt line.
    const auto window = [&](float z) { return vec2(z, std::max(top(z).y - 0.1f, surface.BeltHeight(z))); };
    const float windowStart = design.Top.DoorEdges[0] - 0.1f, windowEnd = design.Top.RearWindowBase + 0.2f;
    std::vector<Path> lines{
        trace(reach, -reach, top),
        end(End::Rear),
        end(End::Front),
        underside,
        trace(windowStart, windowEnd, window),
        trace(windowEnd, windowStart, [&](float z) { return vec2(z, surface.BeltHeight(z)); }),
        trace(chassis.FrontAxle - 0.5f, -reach, [&](float z) { return vec2(z, design.Body.Shoulder(z)); }),
    };
    for (const float radius : {chassis.WheelRadius, chassis.RimRadius}) {
        for (const float axle : {chassis.FrontAxle, chassis.RearAxle})
            lines.push_back(trace(
                0, 2 * Pi, [&](float angle) { return vec2(axle, chassis.WheelRadius) + radius * OnCircle(angle); }));
    }
    return lines;
}

// The lines are drawn one after another, and then the wind takes them up.
Image FilmPicture(const std::vector<Path>& sketch, const Path& wind, float share) {
    std::vector<Pen> strokes{{{{40, 272}, {600, 272}}, 0.6f, vec3(0.05f)}};
    const auto draw = [&](Path line, float radius, vec3 colour) {
        // One metre is 98 pixels, and both axes are reversed: the nose points left and up is up.
        // The point (1, 1) lands at (222, 172).
        for (vec2& point : line) point = vec2(320, 270) - 98.f * point;
        strokes.push_back({line, radius, colour});
    };
    for (size_t i = 0; i < sketch.size(); ++i) {
        // With eleven lines the last starts at 0.35 and is complete at 0.57, shortly after the
        // wind has set in at 0.5.
        const float start = 0.035f * float(i);
        draw(Beginning(sketch[i], Ease(start, start + 0.22f, share)), 1.1f, vec3(0.9f));
    }
    for (int lane = 0; lane < 4; ++lane) {
        Path line = Beginning(wind, Ease(0.5f + 0.05f * float(lane), 0.8f + 0.05f * float(lane), share));
        // Higher points are lifted less, so the lanes crowd together over the roof: lane 1 rises
        // by 0.19 at a height of 0.5, but by 0.13 at 1.5.
        for (vec2& point : line) point.y += float(lane) * (0.22f - 0.06f * point.y);
        draw(line, 0.9f, vec3(0.1, 0.55, 1) / float(1 + lane * lane));
    }
    return DrawStrokes(640, 360, {0.004, 0.007, 0.014, 1}, strokes);
}

// Starts, idles, and is revved twice.
Track Motor() {
    constexpr float Length = 7;
    // The angle is summed up from the speed. Multiplying the time by a changing speed would make
    // the pitch jump.
    const auto wave = [turns = 0.0](float time, float step) mutable {
        // Climbs to 1 at the time `at`, then shrinks by a factor of e every `fall` seconds.
        const auto blip = [time](float at, float rise, float fall) {
            return Ease(at - rise, at, time) * std::exp(-std::max(time - at, 0.f) / fall);
        };
        const float load = 0.4f * blip(0.6f, 0.4f, 0.5f) + 0.6f * blip(2.5f, 0.45f, 0.45f) + blip(4.6f, 1.1f, 0.6f);
        // Turns per second: 15 when idling and about 90 at the peak of the last blip.
        turns += step * (15 * Ease(-0.3f, 0.4f, time) + 75 * load);
        // Four cylinders fire in a turn; the half orders between them make the burble.
        float sum = 0;
        // A partial has half / 2 cycles in a turn, so 8 is the firing rate itself, with a weight
        // of 1 / (1 + 0.25) = 0.8.
        for (int half = 2; half <= 48; ++half) {
            const float weight = (half % 8 == 0 ? 1 : half % 2 == 1 ? 0.35f : 0.2f) / (1 + Square(float(half) / 16));
            // The offset half * half scatters the phases, so that the partials do not all peak at
            // once.
            sum += weight * float(std::sin(std::numbers::pi * half * turns + half * half));
        }
        // Load drives the sum harder into tanh, which makes it louder and rougher but keeps it
        // within 0.7.
        return 0.7f * std::tanh(sum * (0.22f + 0.5f * load)) * Ease(0, 0.15f, time) * Ease(Length, Length - 0.6f, time);
    };
    return Synthesise(Length, wave);
}

// Needs no fade at its end: after 0.2 s the decay has reached exp(-7), about 0.001.
Track Tick() {
    return Synthesise(0.2f, [](float time, float) {
        return 0.4f * Ease(0, 0.003f, time) * std::exp(-35 * time) * std::sin(2 * Pi * 1320 * time);
    });
}

}  // namespace

void WriteSounds(const std::filesystem::path& show) {
    WriteWav(show / "sounds/motor.wav", Motor());
    WriteWav(show / "sounds/tick.wav", Tick());
}

void WriteDashboardVideo(const std::filesystem::path& show) {
    WriteMp4(show / "videos/dashboard.mp4", 7, DashboardDisplay);
}

void WriteDesignFilm(const std::filesystem::path& show) {
    const Design design = Solen();
    const BodySurface surface(design);
    Path wind;
    // At the angle 0 the streamline stays in the plane x = 0, so dropping x loses nothing.
    for (const vec3 point : Streamline(design, surface, 0)) wind.emplace_back(point.z, point.y);
    // bind_front stores both results, so they are worked out once and not for every picture.
    const auto picture = std::bind_front(FilmPicture, SketchOf(design, surface), Subdivide(wind, 0.04f));
    WriteMp4(show / "videos/design.mp4", FilmSeconds, picture, FilmScore());
}

}  // namespace corvane::sample
