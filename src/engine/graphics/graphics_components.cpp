/*
 * Enters the drawing components into the given registry, each type under a name written out as a
 * string. Renaming a class does not change its string, and a further component needs a line of its
 * own here.
 */
#include "engine/graphics/graphics_components.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/visual_effect.h"
#include "engine/scene/component_registry.h"

namespace corvane {

void RegisterGraphicsComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<CanvasImage>("CanvasImage");
    registry.Add<CanvasText>("CanvasText");
    registry.Add<Light>("Light");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<VisualEffect>("VisualEffect");
}

}  // namespace corvane
