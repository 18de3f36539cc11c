/*
 * Answers "read" by walking the scene's canvas texts and keeping those that the main camera shows
 * whole, from the front and at full opacity. The walk is repeated for each request, so no state is
 * kept between calls, and without a main camera the array "texts" is empty.
 */
#include "platform/device/simulator/headset/wearer_sight.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/scene/scene.h"
#include "platform/device/simulator/headset/simulator_hint.h"

namespace corvane {
namespace {

bool IsFaded(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return (group && group->Alpha() < 1) || (object.Parent() && IsFaded(*object.Parent()));
}

// Wholly within the picture, and seen from its front. What stands before it is not considered.
bool IsLegible(const CanvasText& text, const Camera& camera) {
    if (text.Text.empty() || text.Object().Layer() == SimulatorHint::Layer || IsFaded(text.Object())) return false;
    const Transform& place = text.Transform();
    // A text is read from the side that its forward axis points away from. With the camera at z 0
    // and the text at z 2, a forward of +z gives 2 and passes, and -z gives -2.
    if (glm::dot(place.Forward(), place.Position() - camera.Transform().Position()) <= 0) return false;
    return std::ranges::all_of(text.Rect.Corners(place), [&](Vector3 corner) {
        const Vector3 point = camera.WorldToViewportPoint(corner);
        return point.z > 0 && std::min(point.x, point.y) >= 0 && std::max(point.x, point.y) <= 1;
    });
}

}  // namespace

WearerSight::WearerSight(SimulatedDevice& device, HeadsetMemory& memory) : HeadsetPart(device, memory) {
    AddCommand("read", [](JsonFields&, Json& answer) {
        Json& texts = answer["texts"] = Json::array();
        const Camera* camera = Camera::Main();
        for (const auto* text : Engine::Current().Scene().Root().GetComponentsInChildren<CanvasText>()) {
            if (camera && IsLegible(*text, *camera)) texts.push_back(text->Text);
        }
    });
}

}  // namespace corvane
