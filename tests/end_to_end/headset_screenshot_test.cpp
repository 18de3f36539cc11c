/*
 * Takes one screenshot from a headset without a window and one from a headset with a window, then
 * compares their sizes and a single pixel.
 */
#include "end_to_end/harness/show_floor.h"
#include "engine/graphics/texture.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

TEST(HeadsetScreenshot, ShowsTheSameWithAndWithoutAWindow) {
    ShowFloor floor;
    const auto screenshotOf = [&](int number, Window window) {
        const auto headset = floor.StartHeadset(number, window);
        // Both runs use this path, one after the other; the first picture is decoded before the
        // second overwrites it.
        const auto file = floor.Folder() / "screenshot.png";
        headset->Command("screenshot", {{"path", file}});
        const std::string png = ReadFile(file);
        return Texture::Decode(std::vector<std::uint8_t>(png.begin(), png.end()));
    };
    const auto offScreen = screenshotOf(1, Window::None);
    const auto onScreen = screenshotOf(2, Window::Shown);

    EXPECT_EQ(offScreen->Width(), onScreen->Width());
    EXPECT_EQ(offScreen->Pixel(5, 5), onScreen->Pixel(5, 5));
    EXPECT_EQ(offScreen->Pixel(5, 5).A, 255);
}

}  // namespace
}  // namespace corvane
