/*
 * Generates each platform as a model, a painted top, an icon and a shadow picture. `WriteGrounds`
 * runs through a table of `Ground`s, whose function pointers give the colour at a place and the
 * outline in a direction. `BuildPlatform` sweeps profiles round that outline with `Band`. Mesh,
 * picture and icon agree only because they share `PictureSpan` and `Outline`.
 */
#include "sample/scenery/grounds.h"

#include "sample/geometry/shapes.h"
#include "sample/gltf_writer.h"
#include "sample/imaging/image.h"
#include "sample/scenery/noise.h"

namespace corvane::sample {
namespace {

constexpr float Height = 0.1f;  // As "basicGroundOffset" in data/sample/grounds.
// The top picture covers this much in both directions, centred on the platform. A point 3 from the
// middle, the largest radius, lands at 3 / 7 + 0.5 = 0.93, inside the picture.
constexpr float PictureSpan = 7;
constexpr int Segments = 192;
// Each is wide enough for its vehicles to turn on it.
constexpr std::pair<const char*, float> Radii[] = {
    {"Small", 2.5f}, {"Medium", 2.7f}, {"Large", 2.85f}, {"ExtraLarge", 3}};

float Stripe(float offset, float halfWidth) {
    return Ease(halfWidth + 0.004f, halfWidth - 0.002f, std::abs(offset));
}

// To the nearest multiple of the period.
float OffGrid(float position, float period) {
    // Signed, from minus to plus half a period: a position of 0.7 with a period of 0.8 gives -0.1.
    return std::remainder(position, period);
}

vec3 SlateAt(vec2 at) {
    constexpr float Sector = Pi / 12, RingWidth = 0.8f;
    const float radius = length(at), angle = std::atan2(at.y, at.x);
    const float slab = CellNoise({angle / Sector, radius / RingWidth});
    // The angular offset times the radius is a length, so the radial joints keep their width from
    // the middle outwards.
    const float joint =
        std::max(Stripe(OffGrid(radius, RingWidth), 0.005f), Stripe(OffGrid(angle, Sector) * radius, 0.004f));
    const float cleft = CloudNoise(at * 5.f + 40 * slab, 5);
    return vec3(0.02, 0.022, 0.026) * (0.55f + 0.4f * slab + 0.7f * cleft) * (1 - 0.85f * joint);
}

// Boards that meet in chevrons.
vec3 OakAt(vec2 at) {
    constexpr float RowWidth = 0.7f, BoardWidth = 0.22f;
    // The folded x rises to 0.7 and falls back over each 1.4, so lines of equal `across` zigzag,
    // and every row slants against its neighbours.
    const float across = at.y + std::abs(OffGrid(at.x, 2 * RowWidth));
    const float board = CellNoise({at.x / RowWidth, across / BoardWidth});
    const float grain = CloudNoise(vec2(at.x * 2.2f, across * 42) + 90 * board, 4);
    const float joint = std::max(Stripe(OffGrid(across, BoardWidth), 0.003f), Stripe(OffGrid(at.x, RowWidth), 0.002f));
    return mix(vec3(0.2, 0.098, 0.038), vec3(0.56, 0.35, 0.17), 0.45f * board + 0.6f * grain) * (1 - 0.7f * joint);
}

vec3 MarbleAt(vec2 at) {
    constexpr float SlabSize = 1.1f;
    // The shift differs from slab to slab, so the veins break off at the joints instead of running
    // through them.
    const vec2 inSlab = at + 60 * CellNoise(at / SlabSize);
    const float flow = 0.9f * inSlab.x + 0.55f * inSlab.y + 1.7f * CloudNoise(inSlab * 1.1f, 6);
    const float vein = Bell(OffGrid(flow, 0.8f), 0.014f) + 0.45f * Bell(OffGrid(flow, 0.8f), 0.09f) +
                       0.4f * Bell(OffGrid(flow, 0.29f), 0.008f);
    const float strength = std::min(vein * Ease(0.2f, 0.8f, CloudNoise(inSlab * 1.7f, 2)), 1.f);
    const float joint = std::max(Stripe(OffGrid(at.x, SlabSize), 0.003f), Stripe(OffGrid(at.y, SlabSize), 0.003f));
    return mix(vec3(0.6, 0.585, 0.56), vec3(0.09, 0.082, 0.08), std::max(0.8f * strength, 0.75f * joint));
}

float Circle(float) {
    return 1;
}

float RoundedSquare(float angle) {
    const vec2 direction = abs(OnCircle(angle));
    // This is 0.96 along the axes and 0.96 / 0.5^0.25 = 1.14 on the diagonals.
    return 0.96f / std::pow(std::pow(direction.x, 4.f) + std::pow(direction.y, 4.f), 0.25f);
}

float Octagon(float angle) {
    return 0.98f / std::cos(OffGrid(angle, Pi / 4));
}

struct Ground {
    std::string Id;
    Finish Top, Inlay, Edge;
    vec3 (*ColorAt)(vec2);
    // How far the edge is in a direction, in radii.
    float (*Outline)(float angle);
};

// A band that follows the outline, through points of (distance outside the edge, height).
Mesh Band(const Ground& ground, float radius, const Path& profile) {
    std::vector<Line> rings;
    for (const vec2 point : profile) {
        Line& ring = rings.emplace_back();
        for (int i = 0; i <= Segments; ++i) {
            // The last point repeats the first exactly, which closes the ring without a crack.
            const float angle = 2 * Pi * float(i % Segments) / Segments;
            const vec2 at = OnCircle(angle) * ground.Outline(angle) * (radius + point.x);
            ring.emplace_back(at.x, point.y, at.y);
        }
    }
    return Loft(rings);
}

Mesh Paved(Mesh mesh) {
    for (Triangle& triangle : mesh) {
        for (Vertex& vertex : triangle) {
            // Taken from the position and not from the share of the radius, so all four sizes show
            // the pattern at the same scale.
            vertex.Uv = vec2(vertex.Position.x, vertex.Position.z) / PictureSpan + 0.5f;
            vertex.Normal = {0, 1, 0};
        }
    }
    return mesh;
}

// A slab with an inlay and a metal edge, which seems to float on its recessed foot.
void BuildPlatform(Part& part, const Ground& ground, float radius) {
    const auto band = [&](const Path& profile) { return Band(ground, radius, profile); };
    // A distance of -radius collapses the ring to the middle point. From here down to the foot,
    // each band starts where the previous one ended, so their borders coincide.
    part.Add(ground.Top, Paved(band({{-radius, 0}, {-0.17f, 0}})));
    part.Add(ground.Inlay, band({{-0.17f, 0}, {-0.14f, 0}}));
    part.Add(ground.Top, Paved(band({{-0.14f, 0}, {-0.03f, 0}})));
    part.Add(ground.Edge, band({{-0.03f, 0}, {-0.012f, 0}, {-0.004f, -0.004f}, {0, -0.012f}, {0, -0.06f}}));
    part.Add(Finish::Gap, band({{0, -0.06f}, {-0.05f, -0.06f}, {-0.05f, -Height}}));
    // Lies 0.004 above the bottom of the foot, so that it doesn't share a plane with what the foot
    // stands on.
    part.Add(Finish::Shadow, band({{-0.05f, 0.004f - Height}, {0.4f, 0.004f - Height}}));
}

// The platform from a little above, against a dark backdrop.
Image Icon(const Ground& ground, const Image& top) {
    constexpr float Radius = 3, Tilt = 0.46f, Thickness = 0.3f;
    const auto outside = [&](vec2 at) { return length(at) / ground.Outline(std::atan2(at.y, at.x)) - Radius; };
    const auto colorOf = [](Finish finish) { return vec3(Describe(finish).Color) + Describe(finish).Emission; };
    const auto shade = [&](vec2 uv) {
        // Dividing by `Tilt` squashes the platform's depth as a low viewpoint would; 7.6 / 4.75
        // matches the proportions of 1280 by 800.
        const vec2 at = (uv - vec2(0.5f, 0.48f)) * vec2(7.6f, 4.75f / Tilt);
        const float edge = outside(at), sheen = Bell(at.x + 0.4f * at.y + 0.8f, 1.6f);
        // The tests run from the inside out, except that the inlay comes first, because the next
        // test would take it as part of the top.
        if (edge > -0.2f && edge < -0.14f) return colorOf(ground.Inlay);
        if (edge < -0.03f) return vec3(top.Sample(at / PictureSpan + 0.5f)) * (0.75f + 0.3f * sheen) + 0.02f * sheen;
        if (edge < 0) return colorOf(ground.Edge);
        if (outside(at - vec2(0, Thickness)) < 0) return colorOf(ground.Edge) * (0.12f + 0.6f * sheen);
        const vec3 backdrop = vec3(0.07, 0.075, 0.085) * (0.2f + Bell(distance(uv, vec2(0.5f, 0.55f)), 0.5f));
        return backdrop * Ease(-0.7f, 0.7f, outside(at - vec2(0, 2 * Thickness)));
    };
    return Image::Paint(1280, 800, [&](vec2 uv) { return vec4(shade(uv), 1); }).Shrunk(2);
}

}  // namespace

void WriteGrounds(const std::filesystem::path& show) {
    using enum Finish;
    const Ground grounds[] = {{"slate", Slate, Glow, Alloy, SlateAt, Circle},
                              {"oak", Oak, Gloss, Bronze, OakAt, RoundedSquare},
                              {"marble", Marble, Bronze, Bronze, MarbleAt, Octagon}};
    for (const Ground& ground : grounds) {
        const auto folder = show / "grounds" / ground.Id;
        Model model;
        for (const auto& [name, radius] : Radii) BuildPlatform(model.Add({name}), ground, radius);
        WriteGltf(folder / "model.gltf", model);

        const Image top =
            Image::Paint(1536, 1536, [&](vec2 uv) { return vec4(ground.ColorAt((uv - 0.5f) * PictureSpan), 1); });
        WritePng(folder / Describe(ground.Top).Texture, top);
        WritePng(folder / "icon.png", Icon(ground, top));
        // Alpha is zero at both ends of v, so the shadow has no visible rim; nothing changes along
        // u, hence the narrow picture.
        WritePng(folder / Describe(Shadow).Texture, Image::Paint(4, 64, [](vec2 uv) {
                     return vec4(0, 0, 0,
                                 0.7f * std::pow(Ease(0.97f, -0.6f, uv.y) / 0.72f, 2.f) * Ease(0, 0.03f, uv.y));
                 }));
    }
}

}  // namespace corvane::sample
