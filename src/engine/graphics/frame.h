// Everything that one picture shows, as a camera hands it to the renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace corvane {

class Cubemap;
class Material;
class Mesh;
struct Shader;

struct DrawItem {
    std::shared_ptr<const corvane::Mesh> Mesh;
    std::size_t SubMesh = 0;
    std::shared_ptr<const corvane::Material> Material;
    Matrix4 Model{1};
    // The point whose distance from the camera decides when it is drawn. Ties keep their order.
    Vector3 SortPoint{0};
    // From 0 to 1.
    float BlendShapeWeight = 0;
    float Opacity = 1;
};

struct DirectionalLight {
    Vector3 Direction{0, -1, 0};
    corvane::Color Color;
    float Intensity = 1;
};

struct FrameQuality {
    int Samples = 1;
    bool Hdr = false;
    // Below 1, the scene is drawn smaller and scaled up.
    float Scale = 1;
    bool SmoothEdges = false;
    // Above 0, the scene is drawn shifted by less than a pixel and averaged into the target, which must hold the
    // earlier passes of the same picture.
    int Pass = 0;
};

struct Frame {
    Matrix4 View{1};
    Matrix4 Projection{1};
    Vector3 CameraPosition{0};
    // None shows the sky.
    std::optional<Color> Background;
    std::shared_ptr<const Material> Sky;
    std::shared_ptr<const Cubemap> Reflection;
    std::optional<DirectionalLight> Light;
    // Draws every item opaque with this shader, whose properties still come from the item's material.
    const Shader* ReplacementShader = nullptr;
    FrameQuality Quality;
    std::vector<DrawItem> Items;

    // Equal for two frames that give the same picture.
    std::uint64_t Fingerprint() const;
};

}  // namespace corvane
