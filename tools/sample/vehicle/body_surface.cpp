/*
 * Describes the vehicle's shape as functions of a point and turns them into meshes. `Solid`
 * combines sides, ends, deck, cabin and underside into one field, negative inside the body, which
 * the skin methods tessellate and the `On` methods search for a point on the surface. The panel
 * and window methods are fields too, negative within their region, so `max` intersects regions and
 * `min` joins them. Many of them rely on the `cowl` that the constructor finds.
 */
#include "sample/vehicle/body_surface.h"

#include "sample/geometry/implicit.h"

namespace corvane::sample {
namespace {

constexpr float WindscreenWrap = 0.46f;  // How far glass curves back at a metre from the centre line.
constexpr float RearWindowWrap = 0.24f;
constexpr float UnrollRadius = 1.1f;

float Sign(End end) {
    return float(int(end));
}

}  // namespace

// `cowl` starts at the top of the windscreen and moves forwards in steps of 0.005 until the roof
// line no longer lies above the deck, so the design's two lines must cross ahead of there.
BodySurface::BodySurface(const Design& design)
    : design(design),
      halfWidth(design.Chassis.Width / 2),
      halfLength(design.Chassis.Length / 2),
      cabinMiddle((design.Top.WindscreenTop + design.Top.RearWindowTop) / 2),
      cowl(design.Top.WindscreenTop) {
    while (design.Top.Roof(cowl) > design.Body.Deck(cowl)) cowl += 0.005f;
}

// Distance in side view to the nearer axle. Below the axle, height counts for 0.45 only, so a
// contour that is a half circle above continues downwards as a long ellipse.
float BodySurface::AxleDistance(vec3 point) const {
    const Stance& chassis = design.Chassis;
    const float along = std::min(std::abs(point.z - chassis.FrontAxle), std::abs(point.z - chassis.RearAxle));
    const float above = point.y - chassis.WheelRadius;
    return length(vec2(along, above > 0 ? above : 0.45f * above));
}

float BodySurface::SideHalfWidth(vec3 point) const {
    const Stance& chassis = design.Chassis;
    const float shoulder = design.Body.Shoulder(point.z), above = point.y - shoulder;
    const float level = (point.y - chassis.Clearance) / (shoulder - chassis.Clearance);
    const float along = (point.z - chassis.RearAxle) / (chassis.FrontAxle - chassis.RearAxle);
    const float overhang = SmoothMax(std::abs(along - 0.5f) - 0.55f, 0, 0.15f);
    const float doors = Ease(0.08f, 0.4f, along) * Ease(0.95f, 0.7f, along);

    float inset = 0.016f + 0.014f * Bell(along - 0.5f, 0.3f) + 0.16f * overhang;
    inset += 0.18f * Square(level - 0.62f);                                      // The barrel of the side.
    inset += 0.36f * SmoothMax(above, 0, 0.018f) - 0.009f * Bell(above, 0.05f);  // The shoulder's crease.
    const float blade = level - (0.36f - 0.2f * along);                          // It rises towards the rear wheel.
    inset += design.Body.Scallop * doors * Ease(-0.12f, 0.06f, blade) * Ease(0.62f, 0, blade);
    inset -= 0.02f * doors * Ease(0.3f, 0, level);

    const float beyondArch = SmoothMax(AxleDistance(point) - ArchRadius() - 0.028f, 0, 0.016f);
    // Near 1 close to the arch, where it cancels the inset and brings the side out to `halfWidth`;
    // it falls to 0 as a cube over the next 0.24.
    const float flare = Square(std::max(1 - beyondArch / 0.24f, 0.f)) * std::max(1 - beyondArch / 0.24f, 0.f);
    return halfWidth - inset * (1 - flare);
}

float BodySurface::BeyondEnd(End end, vec3 point) const {
    const bool front = end == End::Front;
    const float across = Square(point.x / halfWidth);
    // The ends curve back towards the corners: halfway out, `across` is 0.25 and the sweep is 0.66
    // * 0.25, or 17% of its full value.
    const float sweep = (front ? design.Body.NoseSweep : design.Body.TailSweep) * (0.55f + 0.45f * across) * across;
    return Sign(end) * point.z - halfLength + (front ? design.Body.Nose : design.Body.Tail)(point.y) + sweep;
}

float BodySurface::DeckHeight(float x, float z) const {
    const Stance& chassis = design.Chassis;
    const float across = std::abs(x) / halfWidth;
    const float wings = Bell(z - chassis.FrontAxle, 0.62f) + 0.7f * Bell(z - chassis.RearAxle, 0.6f);
    const float bonnet = Ease(cowl - 0.3f, cowl + 0.1f, z) * Ease(halfLength, halfLength - 0.6f, z);
    const float dome = 0.3f + 0.15f * (halfLength - z);  // Two creases that close in towards the badge.
    const float station = z + 0.22f * Square(across) * Ease(cowl, halfLength, z);
    return design.Body.Deck(station) - 0.06f * Square(across) + design.Body.Wings * wings * Ease(0.35f, 0.95f, across) -
           0.013f * bonnet * Ease(dome - 0.02f, dome + 0.11f, across);
}

float BodySurface::BeltHeight(float z) const {
    return design.Body.Deck(z) - 0.005f + 0.6f * design.Body.Wings * Bell(z - design.Chassis.RearAxle, 0.6f);
}

float BodySurface::CabinHalfWidth(float z) const {
    return halfWidth - 0.14f - 0.034f * Square(z - cabinMiddle - 0.35f);
}

// The same curve as `CabinStation` has at the front: half a metre from the centre line, the glass
// starts 0.115 further back.
float BodySurface::Cowl(float x) const {
    return cowl - WindscreenWrap * x * x;
}

// The z of the centre line's point that lies on the same contour of the glass.
float BodySurface::CabinStation(vec3 point) const {
    const float frontness = Ease(design.Top.RearWindowTop - 0.5f, design.Top.WindscreenTop + 0.7f, point.z);
    return point.z + std::lerp(-RearWindowWrap, WindscreenWrap, frontness) * Square(point.x);
}

float BodySurface::AboveRoof(vec3 point) const {
    const float station = CabinStation(point);
    const float crown = 0.1f * Square(point.x) * Ease(cowl, design.Top.WindscreenTop, station);
    // Dividing by the slope's length turns the vertical gap into roughly the true distance: on a
    // slope of 1, 0.1 becomes 0.07. Blends with other fields then keep a similar width on steep
    // glass.
    return (point.y + crown - design.Top.Roof(station)) / std::sqrt(1 + Square(design.Top.Roof.Slope(station)));
}

float BodySurface::BesideCabin(vec3 point) const {
    const float height = point.y - design.Body.Deck(cabinMiddle);
    return 0.92f *
           (std::abs(point.x) - CabinHalfWidth(point.z) + (design.Top.Tumblehome + 0.3f * (height - 0.15f)) * height);
}

// `SmoothMax` intersects with a rounded edge and `SmoothMin` joins with a fillet. The plan comes
// first, the deck caps it, the cabin is joined on, and the floor is cut last so that it trims
// both.
float BodySurface::Solid(vec3 point) const {
    const float tail = BeyondEnd(End::Rear, point);
    const float plan =
        SmoothMax(std::abs(point.x) - SideHalfWidth(point), std::max(BeyondEnd(End::Front, point), tail), 0.26f);
    const float aboveDeck = point.y - DeckHeight(point.x, point.z);
    const float lower = SmoothMax(plan, aboveDeck, 0.065f + 0.05f * Ease(cowl, halfLength, point.z));
    float cabin = SmoothMax(BesideCabin(point), AboveRoof(point), 0.1f);
    // Ends the cabin 0.03 short of the tail and 0.11 below the deck, deep enough to overlap the
    // lower body that it joins.
    cabin = SmoothMax(cabin, std::max(tail + 0.03f, -aboveDeck - 0.11f), 0.04f);
    const float fillet =
        0.025f + 0.06f * Ease(design.Top.SideWindowEnd + 0.3f, design.Top.SideWindowEnd - 0.2f, point.z);
    return SmoothMax(SmoothMin(lower, cabin, fillet), -Underside(point) - 0.09f, 0.04f);
}

float BodySurface::Underside(vec3 point) const {
    // From about 0.3 behind the rear axle, the floor climbs by 0.14 per metre.
    const float rise = 0.14f * SmoothMax(design.Chassis.RearAxle - 0.3f - point.z, 0, 0.2f);
    return point.y - design.Chassis.Clearance - rise;
}

Mesh BodySurface::OuterSkin() const {
    const vec3 extent{halfWidth + 0.05f, design.Top.Roof(cabinMiddle) + 0.1f, halfLength + 0.05f};
    return TessellateHalf(std::bind_front(&BodySurface::Solid, this), {extent, Spine(), 0.1f, 0.022f, 0.023f});
}

Mesh BodySurface::CoarseCabinSkin() const {
    const vec3 extent{halfWidth, design.Top.Roof(cabinMiddle) + 0.1f, halfLength};
    const Field closed = [this](vec3 point) { return SmoothMax(Solid(point), -Underside(point), 0.05f); };
    Mesh skin = TessellateHalf(closed, {extent + 0.05f, Spine(), 0.18f, 0.07f, 0.22f});
    CutOut(
        skin,
        [this](vec3 point) { return std::min(cowl + 0.15f - point.z, point.z - design.Top.RearWindowBase + 0.1f); }, 1);
    return skin;
}

// Searches along a line from the centre plane outwards, so the given height and station must lie
// within the body's side view, or the line crosses no surface.
Vertex BodySurface::OnSide(float z, float y) const {
    return SurfaceBetween(std::bind_front(&BodySurface::Solid, this), {0, y, z}, {2, y, z});
}

Vertex BodySurface::OnTop(float x, float z) const {
    return SurfaceBetween(std::bind_front(&BodySurface::Solid, this), {x, Spine(), z}, {x, 3, z});
}

Vertex BodySurface::OnEnd(End end, vec2 unrolled) const {
    // `unrolled.x` is an arc length: 0.55 / 1.1 is 0.5 radians from straight ahead or astern.
    // `Unroll` undoes this, but folds negative x onto positive.
    const vec2 way = OnCircle(unrolled.x / UnrollRadius);
    const vec3 centre{0, unrolled.y, Sign(end) * (halfLength - UnrollRadius)};
    return SurfaceBetween(std::bind_front(&BodySurface::Solid, this), centre,
                          centre + 2.f * vec3(way.y, 0, Sign(end) * way.x));
}

vec2 BodySurface::Unroll(End end, vec3 point) const {
    return {UnrollRadius * std::atan2(std::abs(point.x), Sign(end) * point.z - halfLength + UnrollRadius), point.y};
}

float BodySurface::Arches(vec3 point) const {
    // Expects positive x, as the skins are tessellated for one half only; the second term stops
    // the hole at the well's inner wall.
    return std::max(AxleDistance(point) - ArchRadius(), halfWidth - WheelWellDepth - point.x);
}

float BodySurface::BetweenRails(vec3 point, float from, float to) const {
    const float station = CabinStation(point);
    const float glass = SmoothMax(BesideCabin(point) + 0.065f, std::max(from - station, station - to), 0.06f);
    return SmoothMax(glass, DeckHeight(point.x, point.z) + 0.018f - point.y, 0.03f);
}

float BodySurface::Windscreen(vec3 point) const {
    return BetweenRails(point, design.Top.WindscreenTop, halfLength);
}

float BodySurface::RearWindow(vec3 point) const {
    return BetweenRails(point, design.Top.RearWindowBase, design.Top.RearWindowTop);
}

float BodySurface::RoofPanel(vec3 point) const {
    return BetweenRails(point, design.Top.RearWindowTop + 0.05f, design.Top.WindscreenTop + 0.2f);
}

float BodySurface::SideWindows(vec3 point) const {
    const Cabin& top = design.Top;
    const float height = point.y - BeltHeight(point.z);
    // The rear edge slants with the height, and the division turns the offset along z into a
    // distance square to that edge.
    const float behind =
        (top.SideWindowEnd + top.SideWindowRake * height - point.z) / std::hypot(1.f, top.SideWindowRake);
    return SmoothMax(SmoothMax(AboveRoof(point) + top.Rail(point.z), behind, 0.06f), -height, 0.03f);
}

float BodySurface::Bonnet(vec3 point) const {
    const float sides = point.x - (halfWidth - 0.2f - 0.07f * Square(point.z - cowl));
    const float lid = SmoothMax(sides, point.z - halfLength + 0.27f + 0.5f * Square(point.x), 0.14f);
    // The hard limit at `Spine` keeps the cut to the upper side, so that it doesn't open the floor
    // below as well.
    return std::max(SmoothMax(lid, Cowl(point.x) + 0.07f - point.z, 0.05f), Spine() - point.y);
}

float BodySurface::BootLid(vec3 point) const {
    const float lid = SmoothMax(point.x - (halfWidth - 0.36f), design.Body.BootSill - point.y, 0.1f);
    return std::max(lid, CabinStation(point) - design.Top.RearWindowBase - 0.05f);
}

// Negative behind the edge and positive ahead of it, so `Door` can take one edge as it is and the
// next one negated.
float BodySurface::BehindDoorEdge(size_t edge, vec3 point) const {
    const float height = point.y - BeltHeight(point.z);
    const float bow = edge == 0 ? 0.3f * Square(height + 0.35f) : 0.12f * height + 0.16f * Square(height + 0.2f);
    return point.z - design.Top.DoorEdges[edge] + bow;
}

float BodySurface::Door(size_t index, vec3 point) const {
    // The edges run from front to back, and door n lies between edges n and n + 1, so neighbours
    // share an edge and don't overlap.
    const float span = std::max(BehindDoorEdge(index, point), -BehindDoorEdge(index + 1, point));
    const float clear = SmoothMax(span, ArchRadius() + design.Chassis.Cladding + 0.065f - AxleDistance(point), 0.08f);
    // `min` joins two regions: what is below the belt line, and the side windows with a frame 0.02
    // wide round them.
    const float top = std::min(point.y - BeltHeight(point.z) - 0.005f, SideWindows(point) - 0.02f);
    // Keeps the door to the outer skin, within about 0.03 of the cabin's side; lower down, the
    // limit relaxes with the depth below the belt.
    const float inboard = -BesideCabin(point) - 0.03f - std::max(BeltHeight(point.z) - 0.1f - point.y, 0.f);
    return std::max({SmoothMax(clear, design.Chassis.Clearance + 0.125f - point.y, 0.08f), top, inboard});
}

}  // namespace corvane::sample
