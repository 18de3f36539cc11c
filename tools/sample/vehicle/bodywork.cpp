// Cuts arches, windows, doors and lids out of the skin.
#include "sample/geometry/shapes.h"
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {
namespace {

using enum Finish;

// Half of it is taken on each side of an edge, so a panel gap is 5.2 mm wide.
constexpr float HalfGap = 0.0026f;
constexpr float EdgeDepth = 0.045f;
constexpr float LiningDetail = 0.045f;  // The lining is dark and its edges are covered, so it is cut coarsely.

// Raising by a negative amount moves the lining 3 cm inwards along its normals, and flipping turns
// its faces towards the cabin.
Mesh Sunk(const Mesh& lining) {
    return Flipped(Raised(lining, -0.03f));
}

// The field keeps a pointer into shop.Surface, so it must not outlive the workshop.
Field Region(const Workshop& shop, float (BodySurface::*region)(vec3) const) {
    return std::bind_front(region, &shop.Surface);
}

// Takes a panel out of the skin and leaves the dark line of its gap.
Cutout CutPanel(Workshop& shop, const Field& region) {
    // This first takes out the panel and its gap in one piece. The next cut lifts the smaller
    // panel out of it, and what stays in the mesh is the thin ring between them.
    Mesh gap = CutOut(shop.Skin, Grown(region, HalfGap)).Piece;
    Cutout panel = CutOut(gap, Grown(region, -HalfGap));
    shop.Body.AddBothSides(Gap, gap);
    return panel;
}

void CutFloorAndArches(Workshop& shop) {
    const Stance& chassis = shop.Plan.Chassis;
    const Field arches = Region(shop, &BodySurface::Arches);
    // The plane, seen across the car, at which the wells end. Adding the depth again leads back to
    // the full half width.
    const float back = shop.Surface.HalfWidth() - BodySurface::WheelWellDepth;
    const auto inwards = [back](const Vertex& vertex) { return vec3(back, vertex.Position.y, vertex.Position.z); };
    const auto toCentre = [](const Vertex& vertex) { return vertex.Position * vec3(0, 1, 1); };
    // The piece below the underside is thrown away and only its rim is used: each rim point is
    // joined to the same height and station at x = 0, where the mirrored half meets it.
    Mesh floor = Wall(CutOut(shop.Skin, Region(shop, &BodySurface::Underside)).Rim, toCentre);
    CutOut(floor, arches, 1);
    shop.Body.AddBothSides(Gap, floor);
    shop.Body.AddBothSides(Gap, Wall(CutOut(shop.Skin, arches).Rim, inwards));
    // The opening in the lining is 5 mm larger than the one in the skin, so the lining's edge
    // stays clear of the arch.
    CutOut(shop.Lining, Grown(arches, 0.005f), 2 * LiningDetail);
    for (const float axle : {chassis.FrontAxle, chassis.RearAxle}) {
        // The well is 12 mm wider than the arch, which hides its edge behind the skin.
        const float radius = shop.Surface.ArchRadius() + 0.012f;
        Mesh well = Revolve({{0, radius}, {0.001f, 0}}, 24);
        Append(well, Revolve({{-0.02f, 0}, {-0.02f, radius}, {BodySurface::WheelWellDepth, radius}}, 24));
        well = Moved(well, {back, chassis.WheelRadius, axle});
        // The smaller of two fields joins their regions. This trims whatever lies below the
        // underside, and whatever is outside the body or less than 15 mm beneath its surface, so
        // no well pokes through the paint.
        CutOut(
            well,
            [&](vec3 point) { return std::min(shop.Surface.Underside(point), -shop.Surface.Solid(point) - 0.015f); },
            1);
        shop.Body.AddBothSides(Gap, well);
    }
    // The arches are already gone from the skin, so the grown region yields just the band around
    // them.
    if (chassis.Cladding > 0) shop.Body.AddBothSides(Plastic, CutOut(shop.Skin, Grown(arches, chassis.Cladding)).Piece);
}

// Needs the floor cut first; otherwise the piece would also hold the skin below the underside.
void CutSills(Workshop& shop) {
    const Stance& chassis = shop.Plan.Chassis;
    const Field sills = [&](vec3 point) {
        // The first factor rises around the rear axle. The second has its limits reversed and so
        // falls around the front one. The sill is 3 cm high at the ends and 6.5 cm between the
        // axles, plus the cladding.
        const float between = Ease(chassis.RearAxle - 0.1f, chassis.RearAxle + 0.1f, point.z) *
                              Ease(chassis.FrontAxle + 0.1f, chassis.FrontAxle - 0.1f, point.z);
        return shop.Surface.Underside(point) - 0.03f - 0.035f * between - chassis.Cladding;
    };
    shop.Body.AddBothSides(Plastic, CutOut(shop.Skin, sills).Piece);
}

void GlazeScreen(Workshop& shop, const Field& region) {
    constexpr float Frit = 0.022f;
    // At first this is the whole screen. Cutting the glass from it leaves a border 22 mm wide.
    Mesh frame = CutOut(shop.Skin, region).Piece;
    const Cutout glass = CutOut(frame, Grown(region, -Frit));
    CutOut(shop.Lining, Grown(region, -Frit), LiningDetail);
    shop.Body.AddBothSides(Gloss, frame);
    shop.Body.AddBothSides(Glass, glass.Piece);
    // At 4.5 cm the wall is deeper than the 3 cm by which the lining is sunk, so it closes the
    // space between them.
    shop.Body.AddBothSides(Leather, Wall(glass.Rim, EdgeDepth));
}

// The side windows with their trim and pillars, before the doors take their share.
std::map<Finish, Mesh> CutSideWindows(Workshop& shop) {
    const Field windows = Region(shop, &BodySurface::SideWindows);
    // The opening is 14 mm larger than the windows, and that margin remains as trim once the glass
    // is cut out.
    const Cutout opening = CutOut(shop.Skin, Grown(windows, 0.014f));
    Mesh trim = opening.Piece;
    Mesh glass = CutOut(trim, windows).Piece;
    CutOut(shop.Lining, Grown(windows, 0.012f), LiningDetail);
    std::map<Finish, Mesh> meshes;
    for (size_t edge = 0; edge < shop.Plan.Top.DoorEdges.size(); ++edge) {
        const Field behind = std::bind_front(&BodySurface::BehindDoorEdge, &shop.Surface, edge);
        const float halfWidth = edge == 0 ? 0.24f : edge == 1 ? 0.055f : 0.022f;
        // Takes everything behind a line ahead of the door edge; the next cut gives back what is
        // further behind than the same distance. For edge 1 this leaves a band from 5.5 cm ahead
        // to 5.5 cm behind, 11 cm in all.
        Mesh pillar = CutOut(glass, Grown(behind, halfWidth), LiningDetail).Piece;
        Append(glass, CutOut(pillar, Grown(behind, -halfWidth), LiningDetail).Piece);
        Append(meshes[Gloss], pillar);
        Append(meshes[Leather], Flipped(Raised(pillar, -0.004f)));
    }
    Append(meshes[shop.Plan.Top.WindowTrim], trim);
    Append(meshes[Leather], Wall(opening.Rim, EdgeDepth));
    meshes[Glass] = glass;
    return meshes;
}

// The upholstery is a part of its own, so that the show can change it together with the seats'.
void AddDoor(Model& vehicle, Part door) {
    Part armrest{door.Name + "Upholstery", door.Name, door.Pivot};
    // Moves the mesh without copying it. If the door has no upholstery the node is empty and the
    // insertion does nothing.
    armrest.Meshes.insert(door.Meshes.extract(Upholstery));
    vehicle.Add(std::move(door));
    vehicle.Add(std::move(armrest));
}

void HangDoor(Workshop& shop, size_t index, std::map<Finish, Mesh>& windows) {
    const Field region = std::bind_front(&BodySurface::Door, &shop.Surface, index);
    const float hinge = shop.Plan.Top.DoorEdges[index] + (index == 0 ? 0 : 0.045f);  // Where its edge bows furthest.
    const std::string name = index == 0 ? "DoorFront" : "DoorRear";
    Part left{name + "Left", "", shop.Surface.OnSide(hinge, shop.Plan.Body.Shoulder(hinge) - 0.15f).Position};

    const Cutout panel = CutPanel(shop, region);
    // One wall serves twice: as it is for the frame in the body, and flipped for the edge of the
    // door.
    const Mesh edge = Wall(panel.Rim, EdgeDepth);
    left.Add(Paint, panel.Piece);
    left.Add(Plastic, Flipped(edge));
    shop.Body.AddBothSides(Plastic, edge);
    left.Add(Leather, Sunk(CutOut(shop.Lining, region, LiningDetail).Piece));
    // Each cut takes the door's share out of the shared meshes, so what is left there afterwards
    // is fixed glass and trim.
    for (auto& [finish, mesh] : windows) left.Add(finish, CutOut(mesh, region, LiningDetail).Piece);
    AddDoorFittings(shop, index, left);
    if (index == 0) AddMirror(shop, left);

    // Must be filled before the left door is moved away below.
    Part right{name + "Right", "", left.Pivot * vec3(-1, 1, 1)};
    for (const auto& [finish, mesh] : left.Meshes) right.Add(finish, Mirrored(mesh));
    AddDoor(shop.Vehicle, std::move(left));
    AddDoor(shop.Vehicle, std::move(right));
}

}  // namespace

void BuildUnderbody(Workshop& shop) {
    CutFloorAndArches(shop);
    CutSills(shop);
}

// Each step takes its piece out of shop.Skin or shop.Lining, and the rest is added at the end as
// paint and lining. Any other cut in the skin has to be made before this runs.
void BuildBodywork(Workshop& shop) {
    GlazeScreen(shop, Region(shop, &BodySurface::Windscreen));
    GlazeScreen(shop, Region(shop, &BodySurface::RearWindow));
    shop.Body.AddBothSides(Gloss, CutOut(shop.Skin, Region(shop, &BodySurface::RoofPanel)).Piece);

    auto windows = CutSideWindows(shop);
    // Neighbouring edges bound a door: two edges give one, three give two. Adding to the index,
    // not subtracting from the size, keeps an empty list from wrapping round.
    for (size_t door = 0; door + 1 < shop.Plan.Top.DoorEdges.size(); ++door) HangDoor(shop, door, windows);
    for (const auto& [finish, mesh] : windows) shop.Body.AddBothSides(finish, mesh);

    for (const auto lid : {&BodySurface::Bonnet, &BodySurface::BootLid})
        shop.Body.AddBothSides(Paint, CutPanel(shop, Region(shop, lid)).Piece);
    shop.Body.AddBothSides(Paint, shop.Skin);
    // Negative from 3 cm above the belt upwards, so this part of the lining becomes the headlining
    // and the rest stays below.
    const Field aboveBelt = [&](vec3 point) { return shop.Surface.BeltHeight(point.z) + 0.03f - point.y; };
    shop.Body.AddBothSides(Headlining, Sunk(CutOut(shop.Lining, aboveBelt, LiningDetail).Piece));
    shop.Body.AddBothSides(Lining, Sunk(shop.Lining));
}

}  // namespace corvane::sample
