#include "headset/tracking/spatial_anchor.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/scene/scene_object.h"
#include "headset/tracking/vector_text.h"

namespace corvane {
namespace {

constexpr float AxisLength = 0.4f;
constexpr float AxisThickness = 0.02f;

void AddAxis(SceneObject& marker, Vector3 direction, Color color) {
    const auto material = Material::Create(Shader::Get("Unlit"), "Anchor axis");
    material->SetColor("_BaseColor", color);
    SceneObject& axis = marker.CreateChild("Axis");
    axis.Transform().SetLocalPosition(direction * AxisLength / 2.f);
    axis.AddComponent<MeshRenderer>(Primitives::Box(direction * AxisLength + AxisThickness), material);
}

CanvasText& AddLabel(SceneObject& marker) {
    SceneObject& label = marker.CreateChild("Location");
    label.Transform().SetLocalPosition({0, AxisLength + 0.15f, 0});
    label.Transform().SetLocalScale(Vector3(0.001f));
    label.AddComponent<Canvas>();
    auto& text = label.AddComponent<CanvasText>();
    text.FontSize = 64;
    text.Wraps = false;
    return text;
}

}  // namespace

SpatialAnchor& SpatialAnchor::Create(SceneObject& parent) {
    SceneObject& marker = parent.CreateChild("Spatial anchor");
    AddAxis(marker, Directions::Right, Color::FromBytes(235, 87, 87));
    AddAxis(marker, Directions::Up, Color::FromBytes(111, 207, 151));
    AddAxis(marker, Directions::Forward, Color::FromBytes(86, 156, 242));
    auto& anchor = marker.AddComponent<SpatialAnchor>();
    anchor.debugLocation = AddLabel(marker);
    return anchor;
}

void SpatialAnchor::UpdateAnchorTransform(Vector3 position, Quaternion rotation) {
    Transform().SetPositionAndRotation(position, rotation);
    if (!debugLocation) return;
    debugLocation->Text = Format("{0}\n{1}", VectorText(Transform().Position()), VectorText(Transform().EulerAngles()));
}

void SpatialAnchor::LateUpdate() {
    const Camera* eye = Camera::Main();
    if (!eye || !debugLocation) return;
    corvane::Transform& label = debugLocation->Transform();
    label.SetRotation(LookRotation(label.Position() - eye->Transform().Position()));
}

}  // namespace corvane
