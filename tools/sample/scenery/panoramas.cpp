/*
 * Paints two wide landscapes pixel by pixel. `ColorAt` splits the picture at the shore: above it
 * `AboveTheWater` lays mountain ranges over the landscape's sky function, and below it the same
 * function is sampled again, upside down and rippled, as the reflection. Colours derive from the
 * place and the noise alone, so each run paints the same picture.
 */
#include "sample/scenery/panoramas.h"

#include "sample/imaging/image.h"
#include "sample/scenery/noise.h"

namespace corvane::sample {
namespace {

constexpr int Width = 2048, Height = 768;
constexpr float Shore = 0.72f;  // From the top.

// Mountains behind still water. A place is measured in picture heights, from the middle of the far shore; y is up.
struct Landscape {
    std::string Id;
    vec3 (*Sky)(vec2);
    vec3 Haze, Rock;
    float Seed;
};

vec3 Dawn(vec2 at) {
    const float toSun = distance(at, vec2(0.12f, 0.27f));
    vec3 sky = mix(vec3(1, 0.5, 0.24), vec3(0.5, 0.3, 0.36), Ease(0.05f, 0.55f, at.y));
    sky = mix(sky, vec3(0.07, 0.14, 0.32), Ease(0.25f, 0.95f, at.y + 0.1f * Square(at.x)));
    const float cloud = Ease(0.5f, 0.85f, CloudNoise({at.x * 1.6f + 8, at.y * 15 + at.x}, 5)) * Ease(0.2f, 0.45f, at.y);
    sky = mix(sky, vec3(1, 0.52, 0.38), 0.6f * cloud);
    return sky + vec3(1, 0.62, 0.25) * (0.55f * std::exp(-5 * toSun) + 2 * Ease(0.036f, 0.028f, toSun));
}

vec3 Aurora(vec2 at) {
    vec3 sky = mix(vec3(0.012, 0.06, 0.09), vec3(0.002, 0.005, 0.025), Ease(-0.1f, 0.7f, at.y));
    const vec2 grid = at * 150.f;
    // A cell is about 5 pixels wide, and only one whose noise exceeds 0.975, roughly one in 40,
    // holds a star.
    sky += Ease(0.975f, 1.01f, CellNoise(grid)) * Bell(length(fract(grid) - 0.5f), 0.2f);
    for (const float curtain : {0.f, 1.f, 2.f}) {
        const float hem = 0.3f + 0.075f * curtain + 0.09f * std::sin(at.x * (2.1f + 0.6f * curtain) + 2.3f * curtain) +
                          0.07f * (CloudNoise({at.x * 4, 9 * curtain}, 2) - 0.5f);
        const float above = at.y - hem;
        const float rays = 0.3f + CloudNoise({(at.x - 0.18f * at.x * at.y) * 34, 5 * curtain + at.y}, 3);
        const float patch = Ease(0.1f, 0.8f, CloudNoise({at.x * 1.3f, 20 + 7 * curtain}, 1));
        // Above the hem the light fades, and more slowly where `rays` is large, which draws the
        // streaks; the `max` stops the exponential from growing below the hem.
        const float glow = Ease(-0.04f, 0.015f, above) * std::exp(-std::max(above, 0.f) * 9 / rays);
        sky += mix(vec3(0.03, 0.62, 0.26), vec3(0.3, 0.07, 0.62), Ease(0, 0.3f, above)) * glow * rays * patch;
    }
    return sky;
}

// Range after range, each nearer, darker and more open in the middle.
vec3 AboveTheWater(const Landscape& landscape, vec2 at) {
    constexpr int Ranges = 5;
    vec3 color = landscape.Sky(at);
    for (int range = 0; range < Ranges; ++range) {
        const float nearness = float(range) / (Ranges - 1), seed = landscape.Seed + 13.f * float(range);
        // The middle opens as the ranges come nearer: for the last, `valley` is 0 within 0.1 of x
        // = 0.1, where the crest's factor of 0.75 - 0.75 brings its height to 0.
        const float valley = Ease(0.45f * nearness - 0.35f, 0.5f + 0.9f * nearness, std::abs(at.x - 0.1f));
        const float peaks = CloudNoise({at.x * (4.2f - 1.6f * nearness), seed}, 7);
        const float crest =
            (0.12f + 0.3f * peaks) * glm::mix(0.75f - 0.75f * std::sqrt(nearness), 1.1f - 0.45f * nearness, valley);
        // The extra 0.002 exceeds the soft border of 0.0012, so a range of no height leaves no
        // line along the shore.
        const float covered = Ease(0.0012f, -0.0012f, at.y - crest + 0.002f);
        if (covered == 0) continue;
        const float crags = CloudNoise(vec2(at.x * 22 + 9 * at.y, at.y * 16) + seed, 4);
        const float clarity =
            (0.45f + 0.55f * std::sqrt(nearness)) * (1 - (0.4f - 0.33f * nearness) * Ease(0.17f, -0.05f, at.y));
        color = mix(color, mix(landscape.Haze, landscape.Rock * (0.4f + 1.2f * crags), clarity), covered);
    }
    return color;
}

vec3 ColorAt(const Landscape& landscape, vec2 at) {
    if (at.y >= 0) return AboveTheWater(landscape, at);
    const float depth = -at.y;
    // Dividing by the depth packs the ripples together towards the far shore; the 0.07 keeps this
    // finite at depth 0.
    const float ripple = CloudNoise(vec2(at.x * 1.4f, 9) / (depth + 0.07f), 3) - 0.5f;
    // Both displacements shrink with the depth, so the reflection joins the shore without a jump.
    // The bottom edge, at depth 0.28, mirrors a height of about 0.42.
    const vec3 mirrored = AboveTheWater(landscape, {at.x + 0.1f * ripple * depth, depth * (1.5f + 0.45f * ripple)});
    return mix(mirrored * 0.72f, landscape.Rock, 1.6f * depth) + 0.2f * landscape.Haze * Bell(depth, 0.004f);
}

}  // namespace

void WritePanoramas(const std::filesystem::path& show) {
    const Landscape landscapes[] = {{"fjord", Dawn, {0.62, 0.33, 0.3}, {0.014, 0.024, 0.05}, 3},
                                    {"aurora", Aurora, {0.02, 0.11, 0.13}, {0.002, 0.005, 0.012}, 71}};
    for (const Landscape& landscape : landscapes) {
        const Image picture = Image::Paint(Width, Height, [&](vec2 uv) {
            // A little grain keeps the sky from showing bands.
            const float grain = 0.985f + 0.03f * CellNoise(uv * vec2(Width, Height));
            // The product with the float comes first, so `Width / Height` isn't an integer
            // division; x runs from -1.33 to 1.33.
            return vec4(grain * ColorAt(landscape, {(uv.x - 0.5f) * Width / Height, Shore - uv.y}), 1);
        });
        WritePng(show / "displays" / (landscape.Id + ".png"), picture);
        WritePng(show / "displays" / (landscape.Id + "-icon.png"), picture.Shrunk(3));
    }
}

}  // namespace corvane::sample
