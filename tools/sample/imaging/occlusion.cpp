/*
 * Estimates how much of an even sky each vertex sees. SurveySky draws the occluding, opaque meshes
 * from 72 directions into depth maps, and OpenSky asks those which directions reach a point.
 * BakeOcclusion multiplies the result into the vertices, then uses the same maps to paint the
 * opacity of the shadow on the ground.
 */
#include "sample/imaging/occlusion.h"

#include <map>
#include <span>

#include "sample/geometry/shapes.h"
#include "sample/imaging/raster.h"

namespace corvane::sample {
namespace {

constexpr int Directions = 72;
constexpr float ShadowMargin = 1.1f;

// How far the model reaches towards one direction, seen from there.
class DepthMap {
public:
    // The direction must not be vertical, or the cross product has no length; SurveySky stays just
    // short of that. `up` needs `right`, so their declaration order matters.
    DepthMap(vec3 direction, std::span<const vec3> corners)
        : Direction(direction), right(normalize(cross(vec3(0, 1, 0), direction))), up(cross(direction, right)) {
        for (size_t i = 0; i < corners.size(); i += 3) {
            const vec3 a = Project(corners[i]), b = Project(corners[i + 1]), c = Project(corners[i + 2]);
            Rasterise(a, b, c, Size, Size, [&](int x, int y, vec3 weights) {
                float& depth = depths[y * Size + x];
                // Larger means closer to the sky, so the outermost surface wins.
                depth = std::max(depth, dot(weights, {a.z, b.z, c.z}));
            });
        }
    }

    bool Lights(vec3 point) const {
        const vec3 at = Project(point);
        // Negative values are tested before the cast, which would turn -0.5 into 0. Points outside
        // the map count as lit, and a surface less than 0.01 further out does not shade the point.
        return at.x < 0 || at.y < 0 || at.x >= Size || at.y >= Size ||
               depths[int(at.y) * Size + int(at.x)] < at.z + 0.01f;
    }

    vec3 Direction;

private:
    static constexpr int Size = 320;
    static constexpr float Span = 5.4f;

    vec3 Project(vec3 point) const {
        // Centres the window at a height of 0.7; a pixel covers 5.4 / 320, about 0.017.
        point.y -= 0.7f;
        return {(dot(point, right) / Span + 0.5f) * Size, (dot(point, up) / Span + 0.5f) * Size, dot(point, Direction)};
    }

    vec3 right, up;
    std::vector<float> depths = std::vector<float>(Size * Size, -100);
};

std::vector<DepthMap> SurveySky(const Model& model) {
    std::vector<vec3> corners;
    for (const Part& part : model.Parts)
        for (const auto& [finish, mesh] : part.Meshes)
            if (part.Occludes && !Describe(finish).Transparent)
                for (const Triangle& triangle : mesh)
                    for (const Vertex& vertex : triangle) corners.push_back(vertex.Position);
    std::vector<DepthMap> maps;
    const float goldenAngle = Pi * (3 - std::sqrt(5.f));
    for (int i = 0; i < Directions; ++i) {
        // Even steps in height cut a hemisphere into bands of equal area, so the directions need
        // no weights of their own. They run from 0.007 to 0.993.
        const float height = (float(i) + 0.5f) / Directions;
        const vec2 round = std::sqrt(1 - height * height) * OnCircle(goldenAngle * float(i));
        maps.emplace_back(vec3(round.x, height, round.y), corners);
    }
    return maps;
}

// The model is symmetric but for the driver's place, so each map also serves for its mirror image.
float OpenSky(std::span<const DepthMap> sky, vec3 point, vec3 normal) {
    float open = 0, all = 0;
    for (const vec3 side : {vec3(1), vec3(-1, 1, 1)}) {
        for (const DepthMap& map : sky) {
            const float weight = dot(normal * side, map.Direction) - 0.1f;
            if (weight <= 0) continue;
            all += weight;
            if (map.Lights(point * side)) open += weight;
        }
    }
    // The additions avoid 0 / 0: a normal that faces straight down meets no direction and gets 0.1
    // / 0.3, a third.
    return (open + 0.1f) / (all + 0.3f);
}

// Shadows are lifted, for the light that bounces: most of all in the cabin, which gets little else.
float Ambient(Finish finish, float openSky) {
    using enum Finish;
    const bool cabin = finish == Upholstery || finish == Leather || finish == Lining || finish == Headlining;
    // An open share of 0.25 gives 0.95 in the cabin and 0.435 elsewhere.
    return cabin ? std::min(0.3f + 1.3f * std::sqrt(openSky), 1.f) : std::min(0.22f + 0.86f * openSky, 1.f);
}

// Low panels that face down see the vehicle's own shadow, which the sky's test knows nothing of.
float FloorShade(vec3 point, vec3 normal) {
    return 1 - 0.5f * Ease(0.9f, 0, point.y) * Ease(0.5f, -0.5f, normal.y);
}

Image Blurred(const Image& image) {
    const vec2 texel = 1.f / vec2(image.Width, image.Height);
    return Image::Paint(image.Width, image.Height, [&](vec2 uv) {
        vec4 sum(0);
        // Four points 1.3 texels away, off the grid, so that Sample blends neighbouring pixels
        // into each.
        for (const vec2 offset : {vec2(-1.2, 0.5), vec2(0.5, 1.2), vec2(1.2, -0.5), vec2(-0.5, -1.2)})
            sum += image.Sample(uv + offset * texel);
        return sum / 4.f;
    });
}

}  // namespace

Image BakeOcclusion(Model& model, const Stance& chassis) {
    const std::vector<DepthMap> sky = SurveySky(model);
    for (Part& part : model.Parts) {
        for (auto& [finish, mesh] : part.Meshes) {
            if (Describe(finish).Transparent || Describe(finish).Emission != vec3(0) || finish == Finish::Gap) continue;
            std::map<std::array<float, 4>, float> known;
            for (Triangle& triangle : mesh) {
                for (Vertex& vertex : triangle) {
                    // Lifted off its surface, which could otherwise shade it in the maps' coarse
                    // pixels.
                    const vec3 point = vertex.Position + 0.022f * vertex.Normal;
                    // Corners shared by triangles repeat, so results are kept per mesh; the finish
                    // is fixed there, and Ambient depends on it.
                    const auto [entry, fresh] = known.try_emplace({point.x, point.y, point.z, vertex.Normal.y});
                    if (fresh) entry->second = Ambient(finish, OpenSky(sky, point, vertex.Normal));
                    // Multiplies, so a second bake would darken the model again.
                    vertex.Light *= entry->second * (finish == Finish::Paint ? FloorShade(point, vertex.Normal) : 1);
                }
            }
        }
    }

    const vec2 size = vec2(chassis.Width, chassis.Length) + 2 * ShadowMargin;
    // Added after the survey, so it casts nothing. Turning the panel to face up brings its top
    // edge to negative z, where the image below starts too.
    model.Add({"Shadow"}).Add(Finish::Shadow, Moved(Turned(Panel(size), -Pi / 2, {1, 0, 0}), {0, 0.004f, 0}));
    return Blurred(Blurred(Image::Paint(128, 208, [&](vec2 uv) {
        const vec2 ground = (uv - 0.5f) * size, toEdge = size / 2.f - abs(ground);
        const float fade = Ease(0.05f, ShadowMargin, toEdge.x) * Ease(0.05f, ShadowMargin, toEdge.y);
        return vec4(0, 0, 0, fade * (1 - std::pow(OpenSky(sky, {ground.x, 0, ground.y}, {0, 1, 0}), 0.85f)));
    })));
}

}  // namespace corvane::sample
