// The face and the tail: lamps, intakes, bright work, badge and number plate.
#include "sample/geometry/shapes.h"
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {
namespace {

using enum Finish;

// Sets both how far an intake's floor is pushed in and how deep its wall is, so that the two meet.
constexpr float IntakeDepth = 0.03f;
constexpr float SlatPitch = 0.036f;

// Works in unrolled coordinates and then lifts each point along the skin's normal; a negative
// height sinks it. Without the 4 cm steps a long line would cut straight through the curve of the
// end.
Line Drape(const Workshop& shop, End end, const Path& path, float height) {
    Line line;
    for (const vec2 point : Subdivide(path, 0.04f)) {
        const Vertex vertex = shop.Surface.OnEnd(end, point);
        line.push_back(vertex.Position + height * vertex.Normal);
    }
    return line;
}

// Level bars across an intake, just behind the skin.
Mesh Slats(const Workshop& shop, End end, const Path& outline) {
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](vec2 point) { return point.y; });
    Mesh slats;
    // In an intake 0.12 m high the bars lie 0.025, 0.061 and 0.097 m above its lowest point. The
    // next, at 0.133, is past the limit of 0.11.
    const float first = lowest.y + SlatPitch * 0.7f;
    for (int slat = 0; first + float(slat) * SlatPitch < highest.y - 0.01f; ++slat) {
        const float y = first + float(slat) * SlatPitch;
        Path inside;
        // Every 5 mm from 0 to 1.5 m.
        for (int step = 0; step <= 300; ++step) {
            const float x = float(step) * 0.005f;
            if (DistanceToOutline(outline, {x, y}) < 0) inside.emplace_back(x, y);
        }
        // Four hits span at least 15 mm; anything shorter gets no bar. The tube's centre is 12 mm
        // deep and its radius 7 mm, so it stays 5 mm behind the skin and in front of the intake's
        // floor.
        if (inside.size() > 3)
            Append(slats, Tube(Drape(shop, end, {inside.front(), inside.back()}, -0.012f), 0.007f, 4));
    }
    return slats;
}

void CutOpening(Workshop& shop, End end, const Opening& opening) {
    const Path outline = RoundCorners(opening.Outline, opening.Rounding, true);
    const Field region = [&](vec3 point) {
        const vec2 unrolled = shop.Surface.Unroll(end, point);
        // Far round the side the exact distance does not matter, only that it is positive and so
        // outside: 2 m round gives 1.
        return unrolled.x > 1.7f ? unrolled.x - 1 : DistanceToOutline(outline, unrolled);
    };
    const Cutout cutout = CutOut(shop.Skin, region);
    // An intake's piece goes back in, sunk and walled. Lamps and trim keep their piece flush in
    // the hole it came from.
    if (opening.Kind == Inset::Intake) {
        shop.Body.AddBothSides(Gap, Raised(cutout.Piece, -IntakeDepth));
        shop.Body.AddBothSides(Plastic, Wall(cutout.Rim, IntakeDepth));
        shop.Body.AddBothSides(DarkAlloy, Slats(shop, end, outline));
    } else {
        const bool red = opening.Kind == Inset::Lamp && end == End::Rear;
        shop.Body.AddBothSides(red ? TailLens : Gloss, cutout.Piece);
    }
}

// Stands a shape that faces +Z on the skin.
Mesh Mounted(Mesh mesh, const Vertex& place) {
    // For a normal along +Z this gives +X, and the shape keeps its orientation. The normal must
    // not be vertical, or the cross product is zero and has no direction.
    const vec3 right = normalize(cross(vec3(0, 1, 0), place.Normal));
    return Transformed(std::move(mesh), {vec4(right, 0), vec4(cross(place.Normal, right), 0), vec4(place.Normal, 0),
                                         vec4(place.Position, 1)});
}

// The joint between bumper and wing, from the tip of the lamp to the wheel arch.
void AddBumperJoint(Workshop& shop, End end, const Opening& lamp) {
    const Stance& chassis = shop.Plan.Chassis;
    const vec3 tip =
        shop.Surface.OnEnd(end, std::ranges::max(lamp.Outline, {}, [](vec2 point) { return point.x; })).Position;
    // From here on points are (z, y), the side view, which is also the order OnSide takes.
    const vec2 hub{end == End::Front ? chassis.FrontAxle : chassis.RearAxle, chassis.WheelRadius};
    // Starts 3 cm beyond the lamp's tip towards the end of the car and 1.8 cm below it.
    const vec2 from = vec2(tip.z, tip.y) + 0.03f * vec2(int(end), -0.6f);
    // The end lies on the circle where the arch or its cladding stops. The direction runs from the
    // hub to the start, aimed 10 cm lower.
    const vec2 to = hub + (shop.Surface.ArchRadius() + chassis.Cladding) * normalize(from - hub - vec2(0, 0.1f));
    Line joint;
    for (const vec2 point : Subdivide({from, to}, 0.02f))
        joint.push_back(shop.Surface.OnSide(point.x, point.y).Position);
    // The tube's centre is on the skin, so half of it shows as a line.
    shop.Body.AddBothSides(Gap, Tube(joint, 0.0022f, 4));
}

void AddBadge(Workshop& shop, End end, float height) {
    Path emblem = RoundCorners(shop.Plan.Emblem, 0.004f, false);
    // The emblem is drawn around height zero, so it is shifted before it is draped; afterwards it
    // would no longer follow the skin there.
    for (vec2& point : emblem) point.y += height;
    shop.Body.AddBothSides(Chrome, Tube(Drape(shop, end, emblem, 0.002f), 0.0045f));
}

// The plate's lettering is set by the show, on a canvas, which is read from -Z.
void AddPlate(Workshop& shop, End end, float height) {
    const bool front = end == End::Front;
    const vec3 outwards{0, 0, front ? 1 : -1};
    float reach = 0;
    // The plate is flat and the skin is not, so it is placed by whichever of three heights reaches
    // out furthest.
    for (const float y : {height - 0.055f, height, height + 0.055f})
        reach = std::max(reach, std::abs(shop.Surface.OnEnd(end, {0, y}).Position.z));
    const Vertex place{vec3(0, height, 0) + (reach + 0.012f) * outwards, outwards};
    // The holder's front face is at -0.032 + 0.03, 2 mm behind the plate, so the two surfaces do
    // not coincide.
    shop.Body.Add(Plastic, Mounted(Moved(RoundedBox({0.5, 0.122, 0.06}, 0.008f), {0, 0, -0.032f}), place));
    shop.Body.Add(Plate, Mounted(Panel({0.48, 0.102}), place));
    shop.Vehicle.Add({front ? "PlateFront" : "PlateRear", "", place.Position + 0.002f * outwards, front ? Pi : 0});
}

}  // namespace

// Cuts into shop.Skin, so it has to run before the rest of the skin is handed to the body.
void BuildFascia(Workshop& shop, End end) {
    const bool front = end == End::Front;
    const Fascia& fascia = front ? shop.Plan.Front : shop.Plan.Rear;
    for (const Opening& opening : fascia.Openings) CutOpening(shop, end, opening);

    const Finish glow = front ? Headlamp : TailLamp;
    // The result is used unchecked: each end's design needs at least one stroke in its glow
    // material, with at least one point. It also needs an opening, for the bumper joint.
    const auto firstLight = std::ranges::find(fascia.Strokes, glow, &Stroke::Material);
    const vec3 pivot = shop.Surface.OnEnd(end, {0, firstLight->Line.front().y}).Position;
    Part& lamps = shop.Vehicle.Add({front ? "LampsFront" : "LampsRear", "", pivot});
    for (const Stroke& stroke : fascia.Strokes) {
        const Mesh tube = Tube(Drape(shop, end, RoundCorners(stroke.Line, 0.02f, false), 0), stroke.Radius);
        (stroke.Material == glow ? lamps : shop.Body).AddBothSides(stroke.Material, tube);
    }
    for (const vec2 projector : fascia.Projectors) {
        const Vertex place = shop.Surface.OnEnd(end, projector);
        shop.Body.AddBothSides(Chrome, Mounted(RoundedBox({0.058, 0.032, 0.008}, 0.004f, 1), place));
        // The light is 14 mm deep and its bezel 8 mm, both centred on the skin, so the light
        // stands 3 mm proud.
        lamps.AddBothSides(glow, Mounted(RoundedBox({0.036, 0.016, 0.014}, 0.007f, 1), place));
    }
    AddBumperJoint(shop, end, fascia.Openings.front());
    AddBadge(shop, end, fascia.BadgeHeight);
    AddPlate(shop, end, fascia.PlateHeight);
}

}  // namespace corvane::sample
