/*
 * Turns a Design into the files a show loads: a glTF model, fit.json, textures and icons, plus sky
 * pictures and logos. WriteVehicle passes one Model through every step, so their order matters.
 * The occlusion is baked and the icons are drawn from the model as built; FitFeatures then changes
 * that model, and the glTF is written last.
 */
#include "sample/art.h"

#include <fmt/format.h>

#include "sample/designs/emblems.h"
#include "sample/features/fit.h"
#include "sample/geometry/shapes.h"
#include "sample/gltf_writer.h"
#include "sample/imaging/graphics.h"
#include "sample/imaging/occlusion.h"
#include "sample/imaging/portrait.h"
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {
namespace {

// The shadow is wider than the picture, and would end in a line.
Image FadedAtTheEdges(const Image& image) {
    // Distances are fractions of the picture, so a 512 by 288 icon fades over about 36 pixels at
    // the sides and 35 at the top and bottom.
    return Image::Paint(image.Width, image.Height, [&](vec2 uv) {
        const vec2 toEdge = min(uv, 1.f - uv);
        return image.Sample(uv) * Ease(0, 0.07f, toEdge.x) * Ease(0, 0.12f, toEdge.y);
    });
}

Image Thumbnail(const Sky& sky, float backdrop) {
    Model ball;
    // A box two units wide with corners of radius one has no flat faces left, which makes it a
    // sphere.
    ball.Add({"Ball"}).Add(Finish::Paint, RoundedBox(vec3(2), 1, 16));
    Image image = Draw(ball, {192, 192, {5, 1.5, 6}, vec3(0), 2.5f, vec3(0.25, 0.26, 0.28), sky});
    for (vec4& pixel : image.Pixels) pixel = Over(pixel, {vec3(backdrop), 1});
    return image;
}

}  // namespace

void WriteVehicle(const std::filesystem::path& show, const Design& design) {
    const auto folder = show / "vehicles" / design.Id;
    Model model = BuildVehicle(design);
    const Image shadow = BakeOcclusion(model, design.Chassis);
    WritePng(folder / Describe(Finish::Shadow).Texture, shadow);
    WritePng(folder / Describe(Finish::Screen).Texture, DashboardDisplay());
    for (size_t i = 0; i < design.IconPaint.size(); ++i) {
        const Portrait icon{512,    288, {8.4, 1.9, 7.6}, {0, 0.6, 0.12}, 5.5f, design.IconPaint[i], Skies().front(),
                            &shadow};
        WritePng(folder / fmt::format("icon-{}.png", i + 1), FadedAtTheEdges(Draw(model, icon)));
    }
    // Adds parts and rewrites the lamps' texture coordinates, so it has to come after the icons
    // and before WriteGltf.
    FitFeatures(design, model, folder / "fit.json");
    WriteGltf(folder / "model.gltf", model);
}

void WriteSkies(const std::filesystem::path& show) {
    for (const Sky& sky : Skies()) {
        WriteHdr(show / "skies" / (sky.Id + ".hdr"), sky.Equirectangular(1024));
        WritePng(show / "skies" / (sky.Id + "-dark.png"), Thumbnail(sky, 0.012f));
        WritePng(show / "skies" / (sky.Id + "-light.png"), Thumbnail(sky, 0.7f));
    }
}

void WriteLogos(const std::filesystem::path& show) {
    WritePng(show / "logos/halvane.png", Logo(Emblems::Halvane, "HALVANE"));
    WritePng(show / "logos/zevr.png", Logo(Emblems::Zevr, "ZEVR"));
}

}  // namespace corvane::sample
