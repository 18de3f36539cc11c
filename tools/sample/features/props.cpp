/*
 * Builds the meshes, pictures and cable path that the features use, and writes them into the
 * show's props directory. The charging post is modelled with the vehicle's socket at the origin,
 * so its foot lies below zero. CableLine is the one source for the plug's place, the cable's mesh
 * and the path in the JSON file, which therefore agree. Changing the curve moves all three.
 */
#include "sample/features/props.h"

#include "sample/features/description.h"
#include "sample/gltf_writer.h"
#include "sample/imaging/graphics.h"

namespace corvane::sample {
namespace {

using enum Finish;

constexpr vec3 Up{0, 1, 0};
// The floor is SocketHeight below the origin. The post stands 0.62 to the left of the socket and
// 0.95 behind it.
constexpr vec3 PostFoot{0.62f, -SocketHeight, -0.95f};

// A turn by -Pi / 2 about Up carries +X onto +Z.
Mesh AlongZ(const Path& profile, int segments) {
    return Turned(Revolve(profile, segments), -Pi / 2, Up);
}

// A fan on the floor beside the left doors. Its coordinates run outwards and from end to end.
Mesh Carpet() {
    std::vector<Line> rays;
    // Seventeen rays of five points each. The fan is 2 * 8 * 0.11 = 1.76 wide at its near edge and
    // 2 * 8 * 0.198 = 3.17 at its far one.
    for (int ray = -8; ray <= 8; ++ray) {
        Line& line = rays.emplace_back();
        for (int step = 0; step <= 4; ++step)
            line.emplace_back(0.85f + 0.32f * float(step), 0.015f, float(ray) * (0.11f + 0.022f * float(step)));
    }
    return Loft(rays);
}

Image CarpetPattern() {
    return Image::Paint(128, 1024, [](vec2 uv) {
        // There are 17 stripes, and fromRay is 0 in the middle of each. The ninth is centred on
        // uv.y = 0.5, where 0.5 * 17 = 8.5.
        const float fromMiddle = std::abs(2 * uv.y - 1), fromRay = std::abs(glm::fract(uv.y * 17) - 0.5f);
        const float ray = Ease(0.16f, 0.08f, fromRay);
        // The outer rays end sooner: in the middle the light reaches uv.x = 1, but at the sides
        // only 1 - 0.35 = 0.65.
        const float fade = Ease(0, 0.08f, uv.x) * Ease(1, 0.3f, uv.x + 0.35f * Square(fromMiddle));
        // All four channels get the same value, so the alpha fades along with the colour.
        return vec4((0.85f * ray + 0.15f * Ease(1, 0.6f, fromMiddle)) * fade);
    });
}

// Both lie on the edges of a unit cube that meet at its lowest corner, as the engine sees it.
void AddBoxMarks(Model& props) {
    constexpr vec3 Corner{0.5f, -0.5f, -0.5f};
    constexpr float Radius = 0.013f;
    Part& corner = props.Add({"BoxCorner"});
    // These arms stop at 0.8 of an edge, while BoxEdge runs the full length.
    for (const vec3 arm : {vec3(-1, 0, 0), vec3(0.001f, 1, 0), vec3(0, 0, 1)})
        corner.Add(Effect, Tube({Corner, Corner + 0.8f * arm}, Radius));
    props.Add({"BoxEdge"}).Add(Effect, Tube({Corner, Corner - vec3(1, 0, 0)}, Radius));
}

// From the post's holster to the socket, sagging between them.
Line CableLine() {
    const vec3 from = PostFoot + vec3(-0.12f, 0.95f, 0.04f), to{0.13f, 0, 0};
    // The inner control points of a cubic Bézier curve. They hang below the ends and so make the
    // sag, but no lower than the floor, which the curve therefore cannot pass.
    const vec3 leaving = from + vec3(-0.2f, -0.95f, 0.15f), arriving = to + vec3(0.42f, -0.55f, 0);
    Line line;
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24;
        const vec3 middle = mix(leaving, arriving, t);
        // Repeated mixing evaluates the curve. It gives exactly `from` at 0 and `to` at 1, and at
        // 0.5 a height of about -0.51, a third of a metre above the floor.
        line.push_back(mix(mix(mix(from, leaving, t), middle, t), mix(middle, mix(arriving, to, t), t), t));
    }
    return line;
}

Model ChargingPost() {
    Model model;
    const auto place = [](Mesh mesh, vec3 offset) { return Moved(std::move(mesh), PostFoot + offset); };
    Part& post = model.Add({"Post"});
    post.Add(Alloy, place(RoundedBox({0.24, 1.3, 0.16}, 0.05f, 5), {0, 0.66f, 0}));
    post.Add(Gloss, place(RoundedBox({0.17, 1.06, 0.03}, 0.015f, 3), {0, 0.72f, 0.07f}));
    post.Add(Plastic, place(RoundedBox({0.34, 0.03, 0.26}, 0.015f), {0, 0.015f, 0}));
    // The position given to the part is the lower end of its bar, 0.72 - 0.84 / 2 = 0.3 above the
    // foot, so that scaling about it lets the bar grow upwards.
    model.Add({"ChargeLevel", "", PostFoot + vec3(0, 0.3f, 0)})
        .Add(Effect, place(RoundedBox({0.06, 0.84, 0.006}, 0.003f), {0, 0.72f, 0.086f}));

    // The plug is placed where the cable begins, so the two stay joined if the curve changes.
    const vec3 holster = CableLine().front();
    Part& plug = model.Add({"Plug", "", holster});
    plug.Add(Plastic, Moved(Revolve({{-0.15f, 0}, {-0.15f, 0.034f}, {-0.1f, 0.036f}}, 16), holster));
    plug.Add(Alloy, Moved(Revolve({{-0.1f, 0.04f}, {-0.05f, 0.038f}, {0.01f, 0.02f}, {0.012f, 0}}, 16), holster));
    model.Add({"Cable"}).Add(Effect, Tube(CableLine(), 0.012f, 8));
    return model;
}

}  // namespace

void WriteProps(const std::filesystem::path& show) {
    Model props;
    props.Add({"Quad"}).Add(Effect, Panel({1, 1}));
    props.Add({"Beam"}).Add(Effect, AlongZ({{0, 0.06f}, {1, 0.22f}, {3.5f, 0.62f}}, 24));
    props.Add({"Streak"}).Add(Effect, AlongZ({{-0.26f, 0}, {0.06f, 0.016f}, {0.09f, 0}}, 6));
    props.Add({"Carpet"}).AddBothSides(Effect, Carpet());
    AddBoxMarks(props);
    WriteGltf(show / "props/props.gltf", props);
    WritePng(show / "props/carpet.png", CarpetPattern());
    WritePng(show / "props/dashboard.png", DashboardDisplay());

    WriteGltf(show / "props/charging-post.gltf", ChargingPost());
    // The same points as the cable's mesh, so what follows this path stays on the cable.
    const nlohmann::json cable{{"components", {SplineThrough(CableLine())}}};
    WriteFile(show / "props/cable-path.json", cable.dump());
}

}  // namespace corvane::sample
