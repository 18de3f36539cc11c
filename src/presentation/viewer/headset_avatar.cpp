/*
 * Shows where a headset is, as a simple head that glides after the pose in the state. Create
 * builds the body and a camera on the same root, so the camera moves along with it. Update then
 * looks up the pose by headset id and closes part of the gap each time.
 */
#include "presentation/viewer/headset_avatar.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "model/animation_constants.h"
#include "model/materials/material_parameter_constants.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr float EyeFieldOfView = 62;

struct BodyPart {
    const char* Name;
    // From between the eyes.
    Vector3 Position;
    // Becomes the local scale of a shared ball, so unequal values stretch it into an ellipsoid.
    Vector3 Size;
    Color Paint;
    float Roughness;
};

// The strap is wider and deeper than the head (0.185 to 0.17, 0.22 to 0.20) but much lower, so it
// stands out as a band.
constexpr BodyPart Body[] = {
    {"Head", {0, 0, -0.09f}, {0.17f, 0.23f, 0.20f}, Color::FromBytes(200, 200, 204), 0.6f},
    {"Strap", {0, 0.025f, -0.09f}, {0.185f, 0.07f, 0.22f}, Color::FromBytes(50, 50, 54), 0.8f},
    {"Visor", {0, 0.015f, 0.005f}, {0.20f, 0.10f, 0.11f}, Color::FromBytes(16, 16, 20), 0.1f},
};

}  // namespace

HeadsetAvatar& HeadsetAvatar::Create(SceneObject& parent, std::string headsetId) {
    auto& object = parent.CreateChild("HeadsetAvatar");
    const auto ball = Primitives::Sphere(0.5f, 12);
    for (const auto& part : Body) {
        // The ball is shared, but each part needs its own material for its colour and roughness.
        const auto material = Material::Create(Shader::Get("Lit"));
        material->SetColor(MaterialParameterConstants::BaseColor, part.Paint);
        material->SetFloat(MaterialParameterConstants::Roughness, part.Roughness);
        material->SetFloat(MaterialParameterConstants::Metallic, 0);
        auto& transform = object.CreateChild(part.Name).AddComponent<MeshRenderer>(ball, material).Transform();
        transform.SetLocalPosition(part.Position);
        transform.SetLocalScale(part.Size);
    }
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.FieldOfView = EyeFieldOfView;
    return object.AddComponent<HeadsetAvatar>(std::move(headsetId), camera);
}

void HeadsetAvatar::ToggleVisibility(bool isOn) {
    // Drops a pending delayed change, which would otherwise undo this one later.
    visibilityDelay.Dispose();
    // Only the drawing is switched; a hidden avatar still follows its headset, and its camera
    // stays usable.
    for (auto* renderer : Object().GetComponentsInChildren<MeshRenderer>()) renderer->SetEnabled(isOn);
}

void HeadsetAvatar::ToggleDelayedVisibility(Seconds delay, bool isOn) {
    // At most one change is pending, and the latest call wins.
    visibilityDelay.Dispose();
    visibilityDelay = Timers::After(Lifetime(), delay, [this, isOn] { ToggleVisibility(isOn); });
}

void HeadsetAvatar::Update() {
    const auto& poses = OrinRedux::State().HeadsetPosesState.HeadsetPoses;
    const auto pose = poses.find(headsetId);
    // Without a pose the avatar stays where it was.
    if (pose == poses.end()) return;

    const Vector3 position = pose->second.Position;
    const Quaternion rotation = glm::normalize(Quaternion(pose->second.Rotation));
    // Coming to a full rest lets the viewer stop drawing.
    const auto isNear = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-4f; };
    // Forward and up together fix the rotation. Comparing them avoids a false difference between a
    // quaternion and its negative, which turn alike.
    if (isNear(Transform().Position(), position) && isNear(Transform().Forward(), rotation * Directions::Forward) &&
        isNear(Transform().Up(), rotation * Directions::Up)) {
        return;
    }
    // Each update covers a fixed share of what is left, so the steps shrink near the goal and the
    // threshold above has to end them.
    constexpr float Ratio = AnimationConstants::LerpSmoothingRatio;
    Transform().SetPositionAndRotation(Lerp(Transform().Position(), position, Ratio),
                                       Lerp(Transform().Rotation(), rotation, Ratio));
}

}  // namespace corvane
