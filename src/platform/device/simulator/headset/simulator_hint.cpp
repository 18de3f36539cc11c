#include "platform/device/simulator/headset/simulator_hint.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

// The hint is laid out in the pixels of a picture this high.
constexpr float PictureHeight = 640;
constexpr float Margin = 16;
constexpr float Padding = 12;
constexpr float FontSize = 12;

CanvasText& AddColumn(SceneObject& panel, float left, std::string lines, bool isBold) {
    SceneObject& column = panel.CreateChild("Column");
    column.Transform().SetLocalPosition({left, Padding, 0});
    auto& text = column.AddComponent<CanvasText>();
    text.Text = std::move(lines);
    text.FontSize = FontSize;
    text.Bold = isBold;
    text.Color = isBold ? Color::White() : Color::FromBytes(205, 205, 205);
    text.Wraps = false;
    text.Alignment = TextAlignment::Left;
    text.Rect = {.Size = text.PreferredSize(), .Pivot = {0, 0}};
    return text;
}

}  // namespace

void SimulatorHint::Start() {
    std::string labels;
    std::string descriptions;
    for (const SimulatorKeys::Line& line : keys.Lines()) {
        labels += line.Label + '\n';
        descriptions += line.Description + '\n';
    }

    panel = Object().CreateChild("Simulator hint");
    panel->SetLayer(Layer);
    panel->AddComponent<Canvas>();
    auto& backdrop = panel->AddComponent<CanvasImage>();
    const Vector2 labelsSize = AddColumn(*panel, Padding, labels + "H", true).Rect.Size;
    const float left = labelsSize.x + 2 * Padding;
    const float width = AddColumn(*panel, left, descriptions + "Hide this hint", false).Rect.Size.x;
    backdrop.Rect = {.Size = {left + width + Padding, labelsSize.y + 2 * Padding}, .Pivot = {0, 0}};
    backdrop.Color = Color::FromBytes(20, 20, 20, 190);
    backdrop.CornerRadius = 8;

    Input::KeyPressed().Subscribe(Lifetime(), [this](const KeyPress& press) {
        if (press.Character == U'h') isWanted = !isWanted;
    });
}

void SimulatorHint::LateUpdate() {
    // Without a window there are no keys.
    panel->SetActive(isWanted && camera->TargetTexture);

    // Just behind the near plane, where nothing can come in front of it.
    const float distance = camera->NearPlane * 1.1f;
    const float halfHeight = distance * std::tan(glm::radians(camera->FieldOfView / 2));
    const float pixel = 2 * halfHeight / PictureHeight;
    const Vector3 corner(Margin * pixel - halfHeight * camera->Aspect(), Margin * pixel - halfHeight, distance);
    panel->Transform().SetPositionAndRotation(camera->Transform().TransformPoint(corner),
                                              camera->Transform().Rotation());
    panel->Transform().SetLocalScale(Vector3(pixel));
}

}  // namespace corvane
