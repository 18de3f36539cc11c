/*
 * Renders a model on the CPU. FindHits projects the triangles and keeps the nearest opaque and the
 * nearest transparent one per pixel, and Shade then colours those hits alone. Draw blends the two,
 * working at three times the size and averaging the pixels down, which smooths the edges.
 */
#include "sample/imaging/portrait.h"

#include "sample/imaging/raster.h"

namespace corvane::sample {
namespace {

constexpr int Supersampling = 3;

struct Hit {
    float Nearness = 0;  // One over the depth.
    // Points into the model, which must stay unchanged while the hits are in use.
    const Triangle* Face = nullptr;
    Finish Material{};
    vec3 Weights{};
};

// Per pixel, the nearest opaque face and the nearest transparent one.
using Layers = std::vector<std::array<Hit, 2>>;

Layers FindHits(const Model& model, const Portrait& portrait, int width, int height) {
    const vec3 forward = normalize(portrait.Target - portrait.Eye), right = normalize(cross(forward, {0, 1, 0}));
    const vec3 down = cross(forward, right);
    // At the target's distance, FrameWidth fills the picture: 900 pixels, a distance of 6 and a
    // frame of 3 give 1800, and 1800 / 6 * 3 is 900 again.
    const float focus = float(width) * distance(portrait.Eye, portrait.Target) / portrait.FrameWidth;
    const auto project = [&](const Vertex& vertex) {
        const vec3 way = vertex.Position - portrait.Eye;
        const float nearness = 1 / dot(way, forward);
        return vec3(vec2(width, height) / 2.f + focus * nearness * vec2(dot(way, right), dot(way, down)), nearness);
    };
    Layers layers(size_t(width) * height);
    for (const Part& part : model.Parts) {
        if (part.Optional) continue;
        for (const auto& [finish, mesh] : part.Meshes) {
            const bool transparent = Describe(finish).Transparent;
            for (const Triangle& face : mesh) {
                const vec3 a = project(face[0]), b = project(face[1]), c = project(face[2]);
                // A triangle that reaches behind the eye is dropped whole. With y downwards, front
                // faces have a negative cross product.
                if (std::min({a.z, b.z, c.z}) <= 0 || cross(b - a, c - a).z >= 0) continue;
                Rasterise(a, b, c, width, height, [&](int x, int y, vec3 weights) {
                    // One over the depth varies evenly across the screen, unlike the depth.
                    // Halfway between corners of nearness 1 and 0.5, the weights become 2/3 and
                    // 1/3.
                    weights *= vec3(a.z, b.z, c.z);
                    const float nearness = weights.x + weights.y + weights.z;
                    Hit& hit = layers[size_t(y) * width + x][transparent];
                    if (nearness > hit.Nearness) hit = {nearness, &face, finish, weights / nearness};
                });
            }
        }
    }
    return layers;
}

vec4 Shade(const Hit& hit, const Portrait& portrait) {
    const Triangle& face = *hit.Face;
    const float firstTwo = std::max(hit.Weights.x + hit.Weights.y, 1e-6f);
    // Mix takes two vertices, so weights of 0.2, 0.3 and 0.5 become a step of 0.6, then one of
    // 0.5.
    const Vertex point = Mix(Mix(face[0], face[1], hit.Weights.y / firstTwo), face[2], hit.Weights.z);
    if (hit.Material == Finish::Shadow) return portrait.Shadow->Sample(point.Uv);

    const MaterialInfo& material = Describe(hit.Material);
    const bool painted = hit.Material == Finish::Paint;
    const vec3 colour = painted ? portrait.Paint : vec3(material.Color);
    const vec3 view = normalize(point.Position - portrait.Eye), mirrored = reflect(view, point.Normal);
    const float coatRoughness = painted ? 0 : material.Roughness;
    const float grazing = std::pow(1 - std::clamp(-dot(view, point.Normal), 0.f, 1.f), 5.f);
    // Seen head-on a surface reflects 0.04; at a grazing angle this rises to 0.94 if it is smooth,
    // and to 0.265 at a roughness of 0.5.
    const float fresnel = 0.04f + 0.9f * grazing * Square(1 - coatRoughness);

    const Sky& sky = portrait.Surroundings;
    const vec3 metal = sky.Radiance(mirrored, 4 * Square(material.Roughness));
    const vec3 base = colour * mix(sky.Radiance(point.Normal, 1.5f), metal, material.Metallic);
    const vec3 coat = hit.Material == Finish::Gap ? vec3(0) : painted ? sky.Radiance(mirrored) : metal;
    const vec3 glow = material.Texture.empty() ? 3.f * material.Emission : vec3(0);
    const vec3 light = point.Light * mix(base, coat, fresnel) + glow;
    // Squeezes brightness into the range below 1: a light of 1 becomes 0.85. Glass grows more
    // opaque as it reflects more.
    return {1.f - exp(-1.9f * light), std::lerp(material.Color.a, 1.f, fresnel)};
}

}  // namespace

Image Draw(const Model& model, const Portrait& portrait) {
    Image image{portrait.Width * Supersampling, portrait.Height * Supersampling};
    for (const auto& [opaque, transparent] : FindHits(model, portrait, image.Width, image.Height)) {
        const vec4 behind = opaque.Face ? Shade(opaque, portrait) : vec4(0);
        // Without an opaque face its nearness is 0, so a transparent one still shows, over a clear
        // background.
        image.Pixels.push_back(transparent.Nearness > opaque.Nearness ? Over(Shade(transparent, portrait), behind)
                                                                      : behind);
    }
    return image.Shrunk(Supersampling);
}

}  // namespace corvane::sample
