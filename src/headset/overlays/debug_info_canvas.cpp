/*
 * Builds a panel that hangs in front of the wearer's head and shows three titled texts. Create
 * lays out the backdrop and the sections from top to bottom, and the setters then replace one text
 * each. They write through handles that Create fills, so a canvas has to be made there to be
 * usable.
 */
#include "headset/overlays/debug_info_canvas.h"

#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

// In millimetres.
constexpr Vector2 PanelSize{560, 400};
constexpr float Margin = 32;
constexpr float HeadingHeight = 26;

CanvasText& AddText(SceneObject& panel, const std::string& name, float top, float fontSize) {
    SceneObject& object = panel.CreateChild(name);
    // The panel's origin is its centre, while top counts down from the upper edge. A top of 32
    // gives x = 32 - 280 = -248 and y = 200 - 32 = 168, where the pivot puts the text's upper left
    // corner.
    object.Transform().SetLocalPosition({Margin - PanelSize.x / 2, PanelSize.y / 2 - top, 0});
    auto& text = object.AddComponent<CanvasText>();
    // The box reaches down to the panel's edge, not just to the next section, so a long text can
    // run into the heading below.
    text.Rect = {.Size = {PanelSize.x - 2 * Margin, PanelSize.y - top}, .Pivot = {0, 1}};
    text.FontSize = fontSize;
    text.Alignment = TextAlignment::Left;
    text.VerticalAlignment = VerticalTextAlignment::Top;
    return text;
}

CanvasText& AddSection(SceneObject& panel, const std::string& name, float top) {
    CanvasText& heading = AddText(panel, name + " heading", top, 15);
    heading.Text = name;
    heading.Bold = true;
    heading.Color = Color::FromBytes(160, 160, 160);
    return AddText(panel, name, top + HeadingHeight, 20);
}

}  // namespace

DebugInfoCanvas& DebugInfoCanvas::Create(SceneObject& head) {
    SceneObject& panel = head.CreateChild("Debug info");
    panel.Transform().SetLocalPosition({0, 0, 0.8f});
    // One unit of the canvas becomes a millimetre, which makes the panel 0.56 by 0.4 m.
    panel.Transform().SetLocalScale(Vector3(0.001f));
    panel.AddComponent<Canvas>().Rect.Size = PanelSize;
    // The panel starts out invisible, until something raises the alpha of this group.
    panel.AddComponent<CanvasGroup>().SetAlpha(0);

    auto& backdrop = panel.AddComponent<CanvasImage>();
    backdrop.Rect.Size = PanelSize;
    backdrop.Color = Color::FromBytes(29, 29, 29, 235);
    backdrop.CornerRadius = 20;

    auto& canvas = panel.AddComponent<DebugInfoCanvas>();
    canvas.networkInfo = AddSection(panel, "Network", Margin);
    canvas.gestureInfo = AddSection(panel, "Gesture", 190);
    canvas.headsetPoseInfo = AddSection(panel, "Pose", 280);
    return canvas;
}

void DebugInfoCanvas::SetNetworkInfoText(std::string text) {
    networkInfo->Text = std::move(text);
}

void DebugInfoCanvas::SetGestureInfoText(std::string text) {
    gestureInfo->Text = std::move(text);
}

void DebugInfoCanvas::SetHeadsetPoseInfoText(std::string text) {
    headsetPoseInfo->Text = std::move(text);
}

}  // namespace corvane
