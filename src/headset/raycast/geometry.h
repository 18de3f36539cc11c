// Casts rays against whatever is drawn, rather than against colliders: a hidden camera looks along the ray, and its one
// pixel tells how far the first surface is and which marked object it belongs to.
#pragma once

#include <optional>

#include "engine/graphics/camera.h"

namespace corvane {

struct RaycastHit {
    // Empty for a surface of no marked object.
    Handle<SceneObject> HitObject;
    float Distance = 0;
    float DepthResolution = 0;
    Vector3 Point{0};
};

struct RaycastOptions {
    LayerMask Layers = AllLayers;
    float MinDistance = 0;
    float MaxDistance = 10;
    // Never waits for the renderer, and answers with the caller's latest result instead, which is a frame or more old.
    // Without one from the last second, the answer is a hit at MinDistance.
    bool ContinuousAsync = false;
    // Tells continuous callers apart.
    int UserId = 0;
};

namespace Geometry {

inline constexpr std::string_view RendererPropertyID = "_RayCastObjectId";

bool IsInitialized();
// Replaces the camera. The first cast does this by itself.
void Init(const Shader* overrideReplacementShader = nullptr);

// Has hits on the object's active renderers report it. Throws std::length_error beyond 65535 objects.
void MarkObject(SceneObject& objectToMark);
void ResetObjectMarking();

// The direction may have any length; none is no hit.
std::optional<RaycastHit> Raycast(const Ray& ray, const RaycastOptions& options = {});

}  // namespace Geometry
}  // namespace corvane
