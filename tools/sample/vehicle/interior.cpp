// Seats, dashboard, steering wheel and console, placed from the windscreen and the roof.
#include "sample/geometry/shapes.h"
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {
namespace {

using enum Finish;

constexpr vec3 Across{1, 0, 0};
// Shared by the driver's seat and the steering wheel, which keeps them in line.
constexpr float SeatOffset = 0.36f;

struct Layout {
    float Floor;
    float DashZ, DashTop;  // The edge that faces the driver.
    vec3 Hip;              // The driver's.
};

// With the cowl at z = 0.9 the dashboard's edge is at 0.28 and the hip at -0.52. The hip's height
// hangs from the roof, so headroom stays the same from design to design.
Layout LayOut(const Workshop& shop) {
    const float dash = shop.Surface.Cowl(0) - 0.62f, hip = dash - 0.8f;
    return {shop.Plan.Chassis.Clearance + 0.06f,
            dash,
            shop.Surface.BeltHeight(dash) - 0.02f,
            {SeatOffset, shop.Plan.Top.Roof(hip) - 0.98f, hip}};
}

// A soft pad: a rounded box with enough vertices to take the shadows around it.
Mesh Pad(vec3 size, float radius, vec3 centre) {
    // An edge longer than 45 cm gets a vertex at its middle; no value means the edge is left
    // whole.
    const auto halve = [](const Vertex& a, const Vertex& b) {
        return distance(a.Position, b.Position) > 0.45f ? std::optional(Mix(a, b, 0.5f)) : std::nullopt;
    };
    return Moved(Refined(RoundedBox(size, radius), halve), centre);
}

// The pads are modelled around the hip as origin, turned there and then moved, so cushion and
// backrest hinge on the same point. The negative angles raise the cushion's front and lean the
// back rearwards.
void AddSeats(Part& interior, Part& seats, vec3 hip, float floor, float backHeight) {
    const auto cushion = [&](Mesh mesh) { return Moved(Turned(std::move(mesh), -0.14f, Across), hip); };
    const auto back = [&](Mesh mesh) { return Moved(Turned(std::move(mesh), -0.33f, Across), hip); };
    // Pads 17 cm deep at a pitch of 15 cm overlap by 2 cm, which leaves a seam but no gap.
    for (const float along : {0.08f, 0.23f, 0.38f})
        seats.AddBothSides(Upholstery, cushion(Pad({0.33, 0.11, 0.17}, 0.035f, {0, -0.03f, along})));
    // The centres of three equal parts of the backrest. At a height of 0.58 each pad is 0.218 tall
    // and 0.193 from the next, so these overlap too.
    for (const float up : {1 / 6.f, 3 / 6.f, 5 / 6.f})
        seats.AddBothSides(Upholstery,
                           back(Pad({0.32, backHeight / 3 + 0.025f, 0.1}, 0.035f, {0, up * backHeight, -0.04f})));
    // BothSides mirrors the bolster about the seat's own middle, so it has to come before the turn
    // and the move. AddBothSides then mirrors the seat across the car, and one pad becomes four.
    seats.AddBothSides(Upholstery, cushion(BothSides(Pad({0.1, 0.15, 0.47}, 0.048f, {0.2f, -0.01f, 0.22f}))));
    seats.AddBothSides(
        Upholstery,
        back(BothSides(Pad({0.1, backHeight - 0.06f, 0.16}, 0.048f, {0.19f, backHeight / 2 - 0.03f, -0.01f}))));
    seats.AddBothSides(Upholstery, back(Pad({0.23, 0.17, 0.1}, 0.048f, {0, backHeight + 0.1f, -0.01f})));
    interior.AddBothSides(Leather, back(Pad({0.43, backHeight, 0.07}, 0.034f, {0, backHeight / 2, -0.085f})));
    // The base is placed directly, without the cushion's tilt. Its centre is lowered by 4 cm, so
    // its top ends that far below the hip.
    interior.AddBothSides(Leather,
                          Pad({0.44, hip.y - floor, 0.46}, 0.03f, {hip.x, (hip.y + floor) / 2 - 0.04f, hip.z + 0.2f}));
}

// Sweeps a side view of (z, y) points from door to door.
Mesh AcrossCabin(float halfWidth, const std::function<Path(float x)>& profile) {
    // Seventeen sections are joined point to point, so the profile should give its points in the
    // same order at every x.
    std::vector<Line> sections;
    for (int i = -8; i <= 8; ++i) {
        const float x = halfWidth * float(i) / 8;
        Line& section = sections.emplace_back();
        for (const vec2 point : profile(x)) section.emplace_back(x, point.y, point.x);
    }
    return Flipped(Loft(sections));
}

void AddDashboard(Workshop& shop, const Layout& layout, Part& interior, Part& trim) {
    const float z = layout.DashZ, y = layout.DashTop, halfWidth = shop.Surface.CabinHalfWidth(z) + 0.01f;
    const auto profile = [&](float x) {
        // Both follow the foot of the windscreen at this x, so the dashboard's far edge bends with
        // the glass.
        const float cowl = shop.Surface.Cowl(x), top = shop.Surface.DeckHeight(x, cowl) - 0.02f;
        // The crest falls away to the sides, by 3.4 cm at 0.7 m from the middle.
        const float crest = y - 0.07f * Square(x);
        return RoundCorners({{cowl + 0.03f, top},
                             {z + 0.14f, crest + 0.01f},
                             {z, crest - 0.02f},
                             {z + 0.02f, y - 0.22f},
                             {z + 0.4f, y - 0.36f},
                             {z + 0.5f, layout.Floor}},
                            0.04f, false);
    };
    interior.Add(Leather, AcrossCabin(halfWidth, profile));
    Line edge;
    for (const vec2 point : profile(halfWidth)) edge.emplace_back(halfWidth, point.y, point.x);
    // The first line repeats one point as often as the edge has points, so the loft becomes a fan
    // that closes the dashboard's open end.
    interior.AddBothSides(Leather, Loft({Line(edge.size(), {halfWidth + 0.02f, y - 0.2f, z + 0.65f}), edge}));
    trim.Add(Upholstery, Pad({2 * halfWidth, 0.1, 0.1}, 0.04f, {0, y - 0.185f, z + 0.025f}));
    interior.Add(Alloy, Tube({{-halfWidth, y - 0.128f, z}, {0, y - 0.128f, z}, {halfWidth, y - 0.128f, z}}, 0.006f));
    interior.AddBothSides(Gloss, Pad({0.26, 0.036, 0.03}, 0.012f, {halfWidth - 0.2f, y - 0.095f, z + 0.012f}));
    Part& glow = shop.Vehicle.Add({.Name = "AmbientStrip", .Parent = "Interior", .Optional = true});
    // These pairs are (y, z), unlike the profile's (z, y), because they complete a vec3 after its
    // x.
    for (const vec2 at : {vec2(y - 0.122f, z - 0.006f), vec2(y - 0.24f, z)})
        glow.AddBothSides(Effect,
                          Tube({{0, at}, {halfWidth / 3, at}, {2 * halfWidth / 3, at}, {halfWidth, at}}, 0.006f));

    const vec3 centre{0.14f, y - 0.02f, z - 0.035f};
    // The half turn makes the panel, which faces +Z, look back at the seats; the second turn tilts
    // it.
    const auto place = [&](Mesh mesh) {
        return Moved(Turned(Turned(std::move(mesh), Pi, {0, 1, 0}), 0.15f, Across), centre);
    };
    // The frame's face is 2 mm behind the screen, so the screen is not buried in it.
    interior.Add(Gloss, place(Pad({0.66, 0.18, 0.02}, 0.01f, {0, 0, -0.012f})));
    // The mesh is placed in the vehicle's coordinates, like the pivot, and not relative to it.
    shop.Vehicle.Add({"DashboardScreen", "Interior", centre}).Add(Screen, place(Panel({0.64, 0.16})));
}

void AddSteeringWheel(Workshop& shop, const Layout& layout) {
    const vec3 centre{SeatOffset, layout.DashTop - 0.085f, layout.DashZ - 0.22f};
    const auto place = [&](Mesh mesh) { return Moved(Turned(std::move(mesh), 0.36f, Across), centre); };
    Line ring;
    // The smooth maximum flattens the bottom of the rim at 15 cm below the centre, where the full
    // circle would reach 16.8.
    for (const vec2 point : Arc({0, 0}, 0.168f, 0, 2 * Pi))
        ring.emplace_back(point.x, SmoothMax(point.y, -0.15f, 0.03f), 0);
    // The column has no mesh. It is the wheel's parent and shares its pivot.
    shop.Vehicle.Add({"SteeringColumn", "Interior", centre});
    Part& wheel = shop.Vehicle.Add({"SteeringWheel", "SteeringColumn", centre});
    wheel.Add(Leather, place(Tube(ring, 0.017f, 8)));
    wheel.Add(Leather, place(Pad({0.125, 0.11, 0.07}, 0.033f, {0, -0.005f, 0.015f})));
    wheel.Add(Gloss, place(Pad({0.32, 0.045, 0.02}, 0.01f, {0, 0, 0.01f})));
    wheel.Add(
        Alloy,
        place(BothSides(Tube({{0.16, -0.028, 0}, {0.06, -0.04, 0}, {0.03, -0.07, 0}, {0.02, -0.145, 0}}, 0.007f))));
    Line emblem;
    // Half the size used on the body. The hub pad's face is at 0.015 - 0.035, so this depth puts
    // the emblem right on it.
    for (const vec2 point : shop.Plan.Emblem) emblem.emplace_back(point / 2.f, -0.02f);
    wheel.Add(Chrome, place(BothSides(Tube(emblem, 0.002f))));
    // Belongs to the wheel, but is round about the wheel's own axis, so turning does not show on
    // it.
    wheel.Add(Leather, place(Tube({{0, 0, 0.04}, {0, 0, 0.3}}, 0.04f, 10)));
}

void AddConsole(const Layout& layout, Part& interior, Part& trim) {
    // Everything here is measured from the driver's hip, so the console moves with the front
    // seats.
    const float top = layout.Hip.y + 0.16f, z = layout.Hip.z;
    interior.Add(Leather, Pad({0.21, top - layout.Floor, 1.15}, 0.03f, {0, (top + layout.Floor) / 2, z + 0.48f}));
    interior.Add(Gloss, Pad({0.16, 0.012, 0.46}, 0.006f, {0, top, z + 0.56f}));
    interior.Add(Alloy, Pad({0.05, 0.04, 0.07}, 0.015f, {0, top + 0.015f, z + 0.48f}));
    trim.Add(Upholstery, Pad({0.19, 0.06, 0.36}, 0.028f, {0, top + 0.015f, z + 0.11f}));
}

void AddRearViewMirror(const Workshop& shop, Part& interior) {
    // A point 4 cm ahead of the windscreen's top edge, just under the glass.
    const vec3 mount = shop.Surface.OnTop(0, shop.Plan.Top.WindscreenTop + 0.04f).Position - vec3(0, 0.02f, 0);
    const vec3 centre = mount + vec3(0, -0.075f, -0.03f);
    interior.Add(Leather, Tube({mount, centre + vec3(0, 0, 0.015f)}, 0.011f));
    interior.Add(Leather, Pad({0.22, 0.06, 0.03}, 0.015f, centre));
    // Reaches 2 mm out of the housing on the side that faces the rear.
    interior.Add(Disc, Pad({0.2, 0.044, 0.008}, 0.004f, centre - vec3(0, 0, 0.013f)));
}

// The bulkhead behind the last seats and the shelf above the boot.
void AddShelf(const Workshop& shop, const Layout& layout, Part& interior, float from) {
    const float to = shop.Plan.Top.RearWindowBase + 0.08f;
    // The lower of belt and boot deck, less 9 cm, keeps the shelf below the side windows and the
    // rear window.
    const float y = std::min(shop.Surface.BeltHeight(from), shop.Plan.Body.Deck(to)) - 0.09f;
    Mesh shelf = AcrossCabin(shop.Surface.CabinHalfWidth(from), [&](float x) {
        // Runs up from the floor and then back to the rear window. The far edge curves forwards at
        // the sides, by 8.6 cm at 0.6 m from the middle.
        return Path{{from + 0.2f, layout.Floor}, {from + 0.01f, y - 0.02f}, {from - 0.01f, y}, {to + 0.24f * x * x, y}};
    });
    // The shelf spans both sides but the arches are described on the left, hence the absolute x.
    // The 5 mm widen the cut so the shelf stays clear of them.
    CutOut(
        shelf, [&](vec3 point) { return shop.Surface.Arches({std::abs(point.x), point.y, point.z}) - 0.005f; }, 0.06f);
    interior.Add(Leather, shelf);
}

}  // namespace

void BuildInterior(Workshop& shop) {
    const Layout layout = LayOut(shop);
    Part& interior = shop.Vehicle.Add({"Interior"});
    Part& trim = shop.Vehicle.Add({"Upholstery", "Interior"});
    AddSeats(interior, trim, layout.Hip, layout.Floor, 0.58f);
    float lastRow = layout.Hip.z;
    if (shop.Plan.Top.DoorEdges.size() > 2) {
        // The second row sits 0.88 m behind the first, but no closer than 0.36 m to the rear axle:
        // a hip at -0.2 and an axle at -1.35 give -0.99, not -1.08.
        lastRow = std::max(lastRow - 0.88f, shop.Plan.Chassis.RearAxle + 0.36f);
        AddSeats(interior, trim, {SeatOffset - 0.06f, layout.Hip.y, lastRow}, layout.Floor, 0.52f);
    }
    AddDashboard(shop, layout, interior, trim);
    AddSteeringWheel(shop, layout);
    AddConsole(layout, interior, trim);
    AddRearViewMirror(shop, interior);
    AddShelf(shop, layout, interior, lastRow - 0.34f);

    // These stay at the root, because the show reads their local pose as a place in the vehicle.
    const vec3 eye = layout.Hip + vec3(0, 0.75f, 0.02f);
    const float towardsDashboard = 0.27f;
    shop.Vehicle.Add({"EyeDriver", "", eye, 0, towardsDashboard});
    shop.Vehicle.Add({"EyePassenger", "", eye * vec3(-1, 1, 1), 0, towardsDashboard});
    // Without a second row lastRow is still the untouched copy of the front hip, so the exact
    // comparison holds.
    if (lastRow != layout.Hip.z) shop.Vehicle.Add({"EyeRear", "", {0, eye.y, lastRow + 0.05f}, 0, towardsDashboard});
}

}  // namespace corvane::sample
