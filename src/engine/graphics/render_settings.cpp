/*
 * Fetches the current engine's settings by reference and keeps none itself.
 */
#include "engine/graphics/render_settings.h"

#include "engine/engine.h"

namespace corvane {

RenderSettings& RenderSettings::Current() {
    return Engine::Current().RenderSettings();
}

}  // namespace corvane
