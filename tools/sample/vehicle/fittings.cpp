// What is bolted onto the skin: mirrors, handles, door cards, spoiler and roof rails.
#include "sample/geometry/shapes.h"
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {
namespace {

using enum Finish;

// A shell that is full at its flat rear face and tapers to the front and the tip.
Mesh MirrorShell() {
    // Each pair is the depth along z and the scale of the ring there. The first two share a depth,
    // which makes the flat face; the next dips behind it as a lip before the shell swells and
    // closes.
    std::vector<Line> rings;
    for (const vec2 ring : Path{{0.004, 0},
                                {0.004, 0.88},
                                {-0.004, 0.93},
                                {0.002, 0.99},
                                {0.025, 1},
                                {0.055, 0.9},
                                {0.08, 0.68},
                                {0.095, 0.38},
                                {0.1, 0}}) {
        Line& line = rings.emplace_back();
        for (int i = 0; i <= 24; ++i) {
            // The remainder makes the last point repeat the first exactly, so the seam closes
            // without a rounding error.
            const vec2 round = OnCircle(2 * Pi * float(i % 24) / 24);
            // A power below one pushes a circle towards a rounded rectangle: at 45 degrees 0.71
            // becomes 0.81. The sign is taken off first because a negative base has no such power.
            const vec2 squared = ring.y * sign(round) * pow(abs(round), vec2(0.62f));
            // The half height shrinks and the middle rises towards the tip: where squared.x is 0.8
            // they are 4.6 cm and 6.4 mm.
            line.emplace_back(0.1f * squared.x, (0.054f - 0.01f * squared.x) * squared.y + 0.008f * squared.x, ring.x);
        }
    }
    return Loft(rings);
}

void AddSpoiler(Workshop& shop) {
    const Cabin& top = shop.Plan.Top;
    const float root = top.RearWindowTop + 0.14f;
    const float reach = shop.Surface.CabinHalfWidth(root) - 0.19f;
    std::vector<Line> sections;
    for (int i = -12; i <= 12; ++i) {
        // The sine crowds the sections towards the ends, where the outline turns fastest. The wrap
        // moves the outer sections forwards.
        const float across = std::sin(float(i) / 12 * Pi / 2), x = reach * across, wrap = 0.24f * x * x;
        // The eighth power keeps nearly the full length until close to the ends: at 0.71 of the
        // way out 97 percent of the overhang is left. The maximum keeps rounding from putting a
        // negative number under the root.
        const float span = 0.14f + top.Spoiler * std::sqrt(std::max(1 - std::pow(across, 8.f), 0.f));
        const vec3 front = shop.Surface.OnTop(x, root + wrap + 0.1f).Position - vec3(0, 0.002f, 0);
        const vec3 crest = shop.Surface.OnTop(x, root + wrap).Position + vec3(0, 0.004f, 0);
        const vec3 tip = crest + span * vec3(0, -0.16f, -1);
        // At the ends, where the span is 0.14, the foot is at the same z as the tip; a longer span
        // tucks it further under. It lies 1 cm below the surface, so the open underside ends
        // inside the body.
        const vec3 foot = shop.Surface.OnTop(x, crest.z - 0.14f - 0.3f * (span - 0.14f)).Position - vec3(0, 0.01f, 0);
        sections.push_back({front, crest, mix(crest, tip, 0.9f), tip, tip - vec3(0, 0.016f, 0), foot});
    }
    shop.Body.Add(Paint, Flipped(Loft(sections)));
}

void AddRoofRails(Workshop& shop) {
    const Cabin& top = shop.Plan.Top;
    Line rail;
    for (int i = 0; i <= 28; ++i) {
        const float along = float(i) / 28, z = std::lerp(top.RearWindowTop + 0.25f, top.WindscreenTop - 0.25f, along);
        // Runs from -12 mm at the ends to 18 mm in between. With a radius of 14 mm the rail dives
        // into the roof at both ends and clears it by about 4 mm along the middle.
        const float lift = 0.03f * Ease(0, 0.1f, along) * Ease(1, 0.88f, along) - 0.012f;
        rail.push_back(shop.Surface.OnTop(shop.Surface.CabinHalfWidth(z) - 0.235f, z).Position + vec3(0, lift, 0));
    }
    shop.Body.AddBothSides(Alloy, Tube(rail, 0.014f));
}

}  // namespace

void AddMirror(const Workshop& shop, Part& door) {
    const float z = shop.Plan.Top.DoorEdges[0] - 0.3f, belt = shop.Surface.BeltHeight(z);
    const vec3 root = shop.Surface.OnSide(z + 0.04f, belt - 0.03f).Position;
    const vec3 centre{shop.Surface.CabinHalfWidth(z) + 0.17f, belt + 0.075f, z - 0.05f};
    const auto place = [&](Mesh mesh) { return Moved(Turned(std::move(mesh), 0.3f, {0, 1, 0}), centre); };

    Mesh shell = MirrorShell();
    // The exact comparison works because the face's rings are given this same depth. Change it
    // together with MirrorShell, and test before the mesh is turned and moved.
    const auto isFace = [](const Triangle& triangle) {
        return std::ranges::all_of(triangle, [](const Vertex& vertex) { return vertex.Position.z == 0.004f; });
    };
    Mesh face;
    std::ranges::copy_if(shell, std::back_inserter(face), isFace);
    std::erase_if(shell, isFace);
    door.Add(Chrome, place(face));
    // The cut also takes the lower part off the shell, so the paint has to be added after it.
    door.Add(Gloss, place(CutOut(shell, [](vec3 point) { return point.y + 0.018f; }).Piece));
    door.Add(Paint, place(shell));
    // Two tubes of 15 mm radius, 24 mm apart, overlap into one flat arm.
    for (const float offset : {-0.012f, 0.012f})
        door.Add(Gloss, Moved(Tube({root - vec3(0.02f, 0.01f, 0), root + vec3(0.05f, 0.02f, 0),
                                    centre + vec3(-0.02f, -0.03f, 0.055f)},
                                   0.015f, 8),
                              {0, 0, offset}));
}

void AddDoorFittings(const Workshop& shop, size_t index, Part& door) {
    const float front = shop.Plan.Top.DoorEdges[index], rear = shop.Plan.Top.DoorEdges[index + 1];
    // Gives five points for the left door, at a depth below the belt; proud counts outwards along
    // x. The right door is mirrored from the result.
    const auto alongDoor = [&](float from, float to, float belowBelt, float proud) {
        Line line;
        for (int i = 0; i <= 4; ++i) {
            const float z = std::lerp(from, to, float(i) / 4);
            line.push_back(shop.Surface.OnSide(z, shop.Surface.BeltHeight(z) - belowBelt).Position + vec3(proud, 0, 0));
        }
        return line;
    };
    // The distance below the belt that puts the handle 4.5 cm under the shoulder: a belt at 0.95
    // and a shoulder at 0.85 give 0.145, a height of 0.805.
    const float handle = shop.Surface.BeltHeight(rear) - shop.Plan.Body.Shoulder(rear) + 0.045f;
    door.Add(Gap, Tube(alongDoor(rear + 0.12f, rear + 0.29f, handle + 0.006f, -0.008f), 0.013f, 8));
    door.Add(shop.Plan.Top.WindowTrim, Tube(alongDoor(rear + 0.12f, rear + 0.29f, handle, 0.002f), 0.011f, 8));

    // Keeps the armrest at least 0.6 m ahead of the rear axle, where a rear door makes room for
    // the wheel.
    const float armrestEnd = std::max(rear + 0.12f, shop.Plan.Chassis.RearAxle + 0.6f);
    door.Add(Upholstery, Tube(alongDoor(armrestEnd, front - 0.3f, 0.3f, -0.075f), 0.05f, 8));
    door.Add(Alloy, Tube(alongDoor(rear + 0.1f, front - 0.1f, 0.15f, -0.048f), 0.008f));
}

// Both read shop.Surface and leave the skin alone, so they do not depend on what has been cut.
void AddRoofFittings(Workshop& shop) {
    if (shop.Plan.Top.Spoiler > 0) AddSpoiler(shop);
    if (shop.Plan.Top.RoofRails) AddRoofRails(shop);
}

}  // namespace corvane::sample
