// Tyres, brakes and three sets of rims. A wheel is built about the X axis, its outer face at x = 0.
#include "sample/geometry/shapes.h"
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {
namespace {

using enum Finish;

constexpr float TyreWidth = 0.255f;
constexpr int Segments = 48;
constexpr vec3 Axle{1, 0, 0};

// Angles are in radians from the spoke's place on the hub; widths in metres.
struct Arm {
    float HubAngle, RimAngle, HubWidth, RimWidth;
};

struct RimStyle {
    int Spokes;
    std::vector<Arm> Arms;
    Finish Face, Flank;
};

const std::array<RimStyle, 3> RimStyles{{
    {5, {{0.26f, 0.17f, 0.024f, 0.017f}, {-0.26f, -0.17f, 0.024f, 0.017f}}, Alloy, DarkAlloy},
    {10, {{0, 0.3f, 0.018f, 0.05f}}, Alloy, Gloss},
    {7, {{0.05f, 0.225f, 0.017f, 0.011f}, {-0.05f, -0.225f, 0.017f, 0.011f}}, Bronze, Bronze},
}};

float Recessed(vec3 point) {
    return std::lerp(0.2f, 1.f, Ease(-0.14f, 0, point.x));
}

// Revolves one profile of (x, radius) points that runs from the inner bead over the tread to the
// outer bead.
Mesh TyreMesh(const Stance& chassis) {
    const float tread = chassis.WheelRadius, bead = chassis.RimRadius;
    Path profile{{-TyreWidth, bead}, {-TyreWidth, tread - 0.025f}, {-TyreWidth + 0.03f, tread}};
    // Each groove is a V of three points: the one at -0.125 leaves the tread at -0.133, goes 9 mm
    // down and returns at -0.117. The list must ascend in x, or the profile would double back.
    for (const float groove : {-0.18f, -0.125f, -0.07f})
        profile.insert(profile.end(), {{groove - 0.008f, tread}, {groove, tread - 0.009f}, {groove + 0.008f, tread}});
    profile.insert(profile.end(), {{-0.032f, tread - 0.001f},
                                   {-0.01f, tread - 0.012f},
                                   {0.002f, (tread + bead) / 2},
                                   {-0.002f, bead + 0.01f},
                                   {-0.012f, bead - 0.004f}});
    // Darkens the groove bottoms, 9 mm below the tread, and the inner wall. The test on x keeps
    // the outer shoulder and wall at 1, although they too lie below the tread.
    return Shaded(Revolve(profile, Segments), [&](vec3 point) {
        const float radius = std::hypot(point.y, point.z);
        return radius < tread - 0.005f && point.x < -0.05f ? 0.15f : 1;
    });
}

// Lofts an arm through five cross-sections from hub to rim. In each, the three lines run one way
// round, from the leading back edge over the face to the trailing one, and share the points at the
// face's edges so that no gap opens. The back stays open.
void AddArm(Part& rim, const RimStyle& style, const Arm& arm, float angle, float rimRadius) {
    constexpr int Steps = 4;
    std::vector<Line> face, leading, trailing;
    for (int step = 0; step <= Steps; ++step) {
        const float t = float(step) / Steps;
        const vec2 hub = 0.045f * OnCircle(angle + arm.HubAngle);
        const vec2 tip = (rimRadius - 0.008f) * OnCircle(angle + arm.RimAngle);
        const vec2 way = normalize(tip - hub);
        const vec3 side = vec3(0, -way.y, way.x) * std::lerp(arm.HubWidth, arm.RimWidth, t) / 2.f;
        // Dishes the arm: its middle lies at x = -0.04 at the hub, -0.013 halfway and -0.004 at
        // the rim.
        const vec3 middle{-0.004f - 0.036f * Square(1 - t), mix(hub, tip, t)};
        const vec3 crown = 0.0015f * Axle, depth = 0.034f * Axle;
        face.push_back({middle + side, middle + crown, middle - side});
        leading.push_back({middle + 1.35f * side - depth, middle + side});
        trailing.push_back({middle - side, middle - 1.35f * side - depth});
    }
    rim.Add(style.Face, Loft(face));
    rim.Add(style.Flank, Shaded(Loft(leading), Recessed));
    rim.Add(style.Flank, Shaded(Loft(trailing), Recessed));
}

Part Rim(const RimStyle& style, float radius) {
    Part rim;
    rim.Add(
        style.Face,
        Revolve({{-0.01f, radius + 0.003f}, {0, radius}, {0, radius - 0.008f}, {-0.012f, radius - 0.013f}}, Segments));
    rim.Add(DarkAlloy, Shaded(Revolve({{-0.012f, radius - 0.012f}, {-0.2f, radius - 0.03f}}, Segments), Recessed));
    rim.Add(style.Face, Revolve({{-0.07f, 0.072f}, {-0.036f, 0.068f}, {-0.031f, 0.06f}, {-0.034f, 0.032f}}, 20));
    rim.Add(Gloss, Revolve({{-0.035f, 0.033f}, {-0.026f, 0.03f}, {-0.024f, 0}}, 16));
    // The half step puts the bolts at 36 degrees, 108 degrees and so on, midway between the spokes
    // of the five-spoke style.
    for (int bolt = 0; bolt < 5; ++bolt)
        rim.Add(Gap, Moved(Revolve({{-0.031f, 0.008f}, {-0.03f, 0}}, 8),
                           {0, 0.048f * OnCircle(2 * Pi * (float(bolt) + 0.5f) / 5)}));
    for (int spoke = 0; spoke < style.Spokes; ++spoke)
        for (const Arm& arm : style.Arms) AddArm(rim, style, arm, 2 * Pi * float(spoke) / float(style.Spokes), radius);
    return rim;
}

Part TyreAndBrake(const Stance& chassis, float caliperAngle) {
    const float disc = chassis.RimRadius - 0.07f;
    Part wheel;
    wheel.Add(Tyre, TyreMesh(chassis));
    wheel.Add(Gap, Revolve({{-0.15f, chassis.RimRadius}, {-0.149f, 0}}, 16));
    wheel.Add(Gap, Revolve({{-TyreWidth, 0}, {-TyreWidth + 0.001f, chassis.RimRadius + 0.01f}}, 16));
    wheel.Add(Disc, Revolve({{-0.085f, disc}, {-0.082f, 0.095f}}, 32));
    wheel.Add(Plastic, Revolve({{-0.083f, 0.097f}, {-0.066f, 0.09f}, {-0.065f, 0}}, 16));
    Line caliper;
    for (const vec2 point : Arc({0, 0}, disc - 0.014f, caliperAngle - 0.45f, caliperAngle + 0.45f))
        caliper.emplace_back(-0.088f, point);
    wheel.Add(Caliper, Tube(caliper, 0.034f));
    return wheel;
}

}  // namespace

void BuildWheels(Workshop& shop) {
    const Stance& chassis = shop.Plan.Chassis;
    // Places a wheel built at the origin on both ends of an axle. The hub's height equals the
    // wheel's radius, so the tyre stands on y = 0. The right side mirrors the mesh after moving
    // it, which also makes a leaning spoke lean the other way.
    const auto fit = [&](const Part& wheel, const Part& set, const std::string& name, float z) {
        const vec3 hub{shop.Surface.HalfWidth() - 0.008f, chassis.WheelRadius, z};
        for (const bool left : {true, false}) {
            Part& part = shop.Vehicle.Add({set.Name + name + (left ? "Left" : "Right"), set.Name,
                                           hub * vec3(left ? 1 : -1, 1, 1), 0, 0, set.Occludes, set.Optional});
            for (const auto& [finish, mesh] : wheel.Meshes)
                part.Add(finish, left ? Moved(mesh, hub) : Mirrored(Moved(mesh, hub)));
        }
    };
    // This reference, like `set` below, survives later calls of Add only because Parts is a deque,
    // whose emplace_back moves no elements.
    const Part& tyres = shop.Vehicle.Add({"Tyres"});
    fit(TyreAndBrake(chassis, -Pi / 2), tyres, "Front", chassis.FrontAxle);
    fit(TyreAndBrake(chassis, Pi / 2), tyres, "Rear", chassis.RearAxle);
    for (size_t i = 0; i < RimStyles.size(); ++i) {
        const Part& set =
            shop.Vehicle.Add({.Name = std::string("Rims") + char('A' + i), .Occludes = false, .Optional = i > 0});
        // FirstRim picks the style of the one set that is not Optional: with 2, RimsA gets the
        // third style, RimsB the first and RimsC the second.
        const Part rim = Rim(RimStyles[(shop.Plan.FirstRim + i) % RimStyles.size()], chassis.RimRadius);
        fit(rim, set, "Front", chassis.FrontAxle);
        fit(rim, set, "Rear", chassis.RearAxle);
    }
    shop.Vehicle.Add({"AxleFront", "", {0, chassis.WheelRadius, chassis.FrontAxle}});
    shop.Vehicle.Add({"AxleRear", "", {0, chassis.WheelRadius, chassis.RearAxle}});
}

}  // namespace corvane::sample
