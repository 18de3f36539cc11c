/*
 * Finds patches of strong colour in pictures, measures how far two pictures differ, and fetches
 * the pictures to judge. A headset's view travels as a PNG file, since it is drawn in another
 * process, while the viewer's is read from its camera's target texture.
 */
#include "end_to_end/harness/pictures.h"

#include "engine/scene/scene.h"
#include "support/files.h"

namespace corvane {
namespace {

// The channel must exceed 1.5 times each of the others and twice the smaller one. 120 against 70
// and 50 passes; against 70 and 65 it fails, as 120 is not above 130.
bool Dominates(int channel, int second, int third) {
    return channel > 40 && channel * 10 > second * 15 && channel * 10 > third * 15 &&
           channel > 2 * std::min(second, third);
}

}  // namespace

bool IsBlue(Rgba8 pixel) {
    return Dominates(pixel.B, pixel.R, pixel.G);
}

bool IsRed(Rgba8 pixel) {
    // Wood and leather are browns, which have more green.
    return Dominates(pixel.R, 2 * pixel.G, pixel.B);
}

bool IsGreen(Rgba8 pixel) {
    return pixel.G > 40 && pixel.G * 10 > pixel.R * 13 && pixel.G * 10 > pixel.B * 11;
}

Patch PatchOf(const Texture& picture, const PixelTest& belongs) {
    constexpr int Step = 4;
    Vector2 sum(0);
    float count = 0;
    for (int y = 0; y < picture.Height(); y += Step) {
        for (int x = 0; x < picture.Width(); x += Step) {
            if (!belongs(picture.Pixel(x, y))) continue;
            sum += Vector2(x, y);
            ++count;
        }
    }
    const Vector2 size(picture.Width(), picture.Height());
    // Each sample stands for 4 x 4 pixels. Without a match, the divisor of 1 leaves the centre at
    // (0, 0) instead of dividing by zero.
    return {count * Step * Step / (size.x * size.y), sum / size / std::max(count, 1.0f)};
}

float Difference(const Texture& one, const Texture& other) {
    int different = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Rgba8 a = one.Pixel(x, y), b = other.Pixel(x, y);
            // The three channel differences are added up, and a sum of up to 20 counts as the
            // same. `other` must be at least as large as `one`, whose size sets the loops.
            different += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 20;
        }
    }
    return static_cast<float>(different) / static_cast<float>(one.Width() * one.Height());
}

std::shared_ptr<Texture> ViewOf(RunningApp& headset) {
    const TempFolder folder;
    headset.Command("screenshot", {{"path", folder / "view.png"}});
    const auto png = ContentOf(folder / "view.png");
    return Texture::Decode(std::vector<std::uint8_t>(png.begin(), png.end()));
}

Camera& ViewerCamera() {
    for (auto* camera : Scene::Current().Root().GetComponentsInChildren<Camera>(Search::IncludeInactive)) {
        if (camera->IsMain) return *camera;
    }
    throw std::runtime_error("The viewer has no camera");
}

std::shared_ptr<Texture> ViewerPicture() {
    const auto& texture = ViewerCamera().TargetTexture;
    if (!texture) throw std::runtime_error("The viewer's camera has nothing to draw into");
    return texture->ReadPixels();
}

}  // namespace corvane
