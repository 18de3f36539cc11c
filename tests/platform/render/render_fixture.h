#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/cubemap.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/render_settings.h"
#include "platform/render/renderer.h"
#include "support/engine_fixture.h"

namespace corvane {

// A real renderer, and a camera two metres in front of the origin that looks along Z at a black background.
class RenderTest : public EngineTest {
protected:
    static constexpr int Side = 64;

    RenderTest();

    MeshRenderer& Add(std::shared_ptr<Mesh> mesh, std::string_view shader, Vector3 position = Vector3(0));
    std::shared_ptr<Texture> Picture();
    Rgba8 Middle() { return Picture()->Pixel(Side / 2, Side / 2); }

    Renderer renderer;
    Camera& camera = Root().CreateChild("Camera").AddComponent<Camera>();
};

// A dim room with one bright panel, which lies in the given direction.
std::shared_ptr<Cubemap> StudioLitFrom(Vector3 direction);

// The mean difference of the colour channels, from 0 to 255.
double Difference(const Texture& a, const Texture& b);
// The share of the pixels that are not black.
double Coverage(const Texture& picture);

void PrintTo(const Rgba8& pixel, std::ostream* out);

}  // namespace corvane
