/*
 * Sets up the camera the rendering tests share and turns its pictures into numbers. A test adds
 * objects, lets Picture render and read back the target, and then looks at single pixels or at the
 * mean that Coverage or Difference returns.
 */
#include "platform/render/render_fixture.h"

#include <glm/gtc/constants.hpp>

namespace corvane {

RenderTest::RenderTest() {
    camera.TargetTexture = std::make_shared<RenderTexture>(Side, Side);
    camera.BackgroundColor = Color::Black();
    camera.Transform().SetPosition({0, 0, -2});
}

// Every call creates a material of its own, so changing one object's look leaves the others alone.
MeshRenderer& RenderTest::Add(std::shared_ptr<Mesh> mesh, std::string_view shader, Vector3 position) {
    SceneObject& object = Root().CreateChild(std::string(shader));
    object.Transform().SetPosition(position);
    return object.AddComponent<MeshRenderer>(std::move(mesh), Material::Create(Shader::Get(shader)));
}

std::shared_ptr<Texture> RenderTest::Picture() {
    camera.Render();
    return camera.TargetTexture->ReadPixels();
}

std::shared_ptr<Cubemap> StudioLitFrom(Vector3 direction) {
    constexpr int Width = 64, Height = 32;
    std::vector<float> rgb;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Maps columns to angles from -pi to pi and rows to 0 to pi, measured from straight
            // up. The middle column looks along Z.
            const Vector2 angle = Vector2(x + 0.5f - Width / 2, y + 0.5f) * (glm::pi<float>() / Height);
            const Vector3 seen(std::sin(angle.y) * std::sin(angle.x), std::cos(angle.y),
                               std::sin(angle.y) * std::cos(angle.x));
            // A cosine above 0.9 makes the panel a disc reaching about 26 degrees from its centre.
            rgb.insert(rgb.end(), 3, glm::dot(seen, glm::normalize(direction)) > 0.9f ? 10 : 0.1f);
        }
    }
    return std::make_shared<Cubemap>(Cubemap::Prefilter(Width, Height, rgb, 64));
}

// Every fourth byte is alpha and is skipped. The second picture must be at least as large as the
// first, whose indices it is read by.
double Difference(const Texture& a, const Texture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) sum += i % 4 == 3 ? 0 : std::abs(a.Pixels()[i] - b.Pixels()[i]);
    return sum / (3.0 * a.Width() * a.Height());
}

double Coverage(const Texture& picture) {
    int covered = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgba8 pixel = picture.Pixel(x, y);
            covered += pixel.R || pixel.G || pixel.B;
        }
    }
    return double(covered) / (picture.Width() * picture.Height());
}

void PrintTo(const Rgba8& pixel, std::ostream* out) {
    *out << Color::FromBytes(pixel.R, pixel.G, pixel.B, pixel.A).ToHex();
}

}  // namespace corvane
