/*
 * Works out where lights, labels, rulers and animations belong on a finished vehicle, and writes
 * them as JSON nodes keyed by name. Fitter measures the design's surface and the model's parts,
 * collecting the results in one shared object. Along the way it also changes the caller's model:
 * it rewrites the lamps' texture coordinates and adds air threads, a ghost shell and a drivetrain.
 * The node file and the model refer to each other by part name, so they must be saved from the
 * same run.
 */
#include "sample/features/fit.h"

#include <fmt/format.h>

#include "sample/features/description.h"
#include "sample/features/props.h"
#include "sample/features/streamline.h"
#include "sample/imaging/image.h"

namespace corvane::sample {
namespace {

using nlohmann::json;
using enum Finish;

// Parts attached to a door may share the prefix, but they have a parent and are left out.
bool IsDoor(const Part& part) {
    return part.Parent.empty() && part.Name.starts_with("Door");
}

class Fitter {
public:
    Fitter(const Design& design, Model& model)
        : design(design), chassis(design.Chassis), surface(design), model(model) {}

    json Fit() {
        // The front lamps must come before FitSpotsAndInfos, which reads the headlamp position
        // stored here.
        FitLamps(End::Front, "LampsFront", {"Headlamp"});
        FitLamps(End::Rear, "LampsRear", {"TailLamp", "BrakeLamp"});
        FitSpotsAndInfos();
        FitRulers();
        FitUpholstery();
        FitAirflow();
        AddGhostShell();
        AddDrivetrain();
        return {{"nodes", nodes}};
    }

private:
    // The part must exist, as the search result is used without a test.
    Part& Find(std::string_view name) { return *std::ranges::find(model.Parts, name, &Part::Name); }
    void Place(const std::string& name, vec3 position) { nodes[name]["position"] = Described(position); }

    // Wipes run outwards along the light guides, and the light sources stand just off their middles.
    void FitLamps(End end, std::string_view part, const std::vector<std::string>& sources) {
        Mesh& guides = Find(part).Meshes.begin()->second;
        vec3 low(1e3), high(-1e3);
        for (const Triangle& triangle : guides) {
            // Folding the left side onto the right gives both the same range, so their wipes
            // mirror each other.
            const vec3 point = abs(triangle[0].Position);
            low = min(low, point);
            high = max(high, point);
        }
        // U runs from 0 at the innermost point to 1 at the outermost. For guides from 0.1 to 0.9,
        // a vertex at -0.5 gets 0.5. The guides must have some width, as it is the divisor.
        for (Triangle& triangle : guides) {
            for (Vertex& vertex : triangle)
                vertex.Uv = {(std::abs(vertex.Position.x) - low.x) / (high.x - low.x), 0.5f};
        }
        const Fascia& fascia = end == End::Front ? design.Front : design.Rear;
        const float height = fascia.Projectors.empty() ? (low.y + high.y) / 2 : fascia.Projectors[0].y;
        const vec3 source = surface.OnEnd(end, {0.74f, height}).Position + vec3(0, 0, 0.05f * float(end));
        for (const std::string& name : sources) {
            Place(name + "Left", source);
            // Left is positive X here; Described negates it on output, so 0.74 is written as
            // -0.74.
            Place(name + "Right", source * vec3(-1, 1, 1));
        }
        if (end == End::Front) headlamp = source;
        Place(end == End::Front ? "Nose" : "Tail", {0, 0, float(end) * chassis.Length / 2});
    }

    void FitSpotsAndInfos() {
        for (const Part& door : model.Parts) {
            if (!IsDoor(door)) continue;
            // Edge 1 closes the front door and edge 2 the rear one; the handle sits 0.38 ahead of
            // it.
            const float z = design.Top.DoorEdges[door.Name.starts_with("DoorFront") ? 1 : 2] + 0.38f;
            const vec3 handle = surface.OnSide(z, design.Body.Shoulder(z) - 0.05f).Position + vec3(0.08f, 0, 0);
            // OnSide gives the positive side, so the pivot's sign mirrors the handle for the other
            // doors. Subtracting the pivot makes the position relative to the door's hinge.
            Place(door.Name + "Spot", handle * vec3(glm::sign(door.Pivot.x), 1, 1) - door.Pivot);
        }
        Place("LampsInfoPlace", headlamp + vec3(0.05f, 0.13f, 0.02f));
        Place("BrakesInfoPlace", {surface.HalfWidth() + 0.08f, chassis.WheelRadius, chassis.FrontAxle});
        Place("MotorPlace", surface.OnTop(0, chassis.FrontAxle + 0.2f).Position + vec3(0, 0.08f, 0));
        Place("ChargingPlace", surface.OnSide(chassis.RearAxle - 0.32f, SocketHeight).Position);
    }

    void FitRulers() {
        constexpr float Margin = 0.12f, Lift = 0.3f;
        float height = 0;
        // Samples the centre line every 5 cm from -1 to 0.95. A roof that peaks outside this
        // stretch would be measured too low.
        for (int step = 0; step < 40; ++step)
            height = std::max(height, surface.OnTop(0, -1 + float(step) * 0.05f).Position.y);
        const float side = chassis.Width / 2, nose = chassis.Length / 2;
        // A ruler starting at height 0 is taken as vertical, so horizontal ones must start above
        // the ground. A length of 4.92 is labelled as 4920 mm.
        const auto lay = [&](const std::string& name, vec3 start, float length) {
            Place(name, start);
            nodes[name]["components"] = {{{"type", "RulerCanvas"},
                                          {"lengthInMm", std::lround(1000 * length)},
                                          {"isVertical", start.y == 0},
                                          {"meterLineTextFontSize", 90},
                                          {"mainLineThickness", 10},
                                          {"meterLineThickness", 10},
                                          {"color", "#2496FF"}}};
        };
        lay("LengthRuler", {0, height + Lift, nose}, chassis.Length);
        lay("WidthRuler", {-side, design.Body.Deck(chassis.FrontAxle) + Lift, chassis.FrontAxle + 0.3f}, chassis.Width);
        lay("HeightRuler", {side + Margin, 0, -nose}, height);
    }

    // Each further upholstery shows the same meshes in its own material.
    void FitUpholstery() {
        for (const auto& [suffix, material] : {std::pair("B", "cognac"), {"C", "indigo"}}) {
            json originals, copies;
            for (const Part& part : model.Parts) {
                if (!part.Meshes.contains(Upholstery)) continue;
                originals.push_back(part.Name);
                copies.push_back(part.Name + suffix);
                // The copy starts inactive and refers to the original's mesh, so no geometry is
                // duplicated.
                nodes[part.Parent]["children"].push_back({{"name", copies.back()},
                                                          {"active", false},
                                                          {"mesh", "model.gltf#" + part.Name},
                                                          {"material", fmt::format("/materials/{}.json", material)}});
            }
            // Choosing this upholstery has to show the copies and hide the originals together,
            // hence one toggle for each list.
            nodes[fmt::format("ChooseInterior{}", suffix)]["components"] = {
                {{"type", "ObjectAnimatorToggleOn"}, {"extraObjectsToAnimate", copies}},
                {{"type", "ObjectAnimatorToggleOff"}, {"extraObjectsToAnimate", originals}}};
        }
    }

    void FitAirflow() {
        Part& threads = model.Add({"AirThreads"});
        for (int lane = -4; lane <= 4; ++lane) {
            // Nine lanes, 0.34 apart, reach 1.36 to either side. The same line shapes the visible
            // thread and the streak's path, so the two coincide.
            const Line line = Streamline(design, surface, 0.34f * float(lane));
            threads.Add(Effect, Tube(line, 0.005f, 4));
            // The delays run 0, 0.18, 0.36, 0.09, 0.27 and then repeat, so neighbouring lanes
            // never start together.
            const json toggle{{"type", "LoopedSplineAnimatorToggle"},
                              {"delayIn", 0.09 * ((lane + 4) * 2 % 5)},
                              {"objectTemplate", "/templates/streak.json"},
                              {"splinePath", "."},
                              {"movementSpeed", 3},
                              {"spawnDelay", 0.42},
                              {"objectsAmount", -1}};
            nodes["PlayAirflow"]["children"].push_back(
                {{"name", "Lane"}, {"components", {SplineThrough(line), toggle}}});
        }
    }

    void AddGhostShell() {
        Mesh shell;
        for (const Part& part : model.Parts) {
            if (part.Name != "Body" && !IsDoor(part)) continue;
            // Everything goes into one Paint mesh, which lets a single material cover body, doors
            // and windows. Not every part has all three finishes, and at would throw on a missing
            // one.
            for (const Finish finish : {Paint, Glass, Gloss}) {
                if (part.Meshes.contains(finish)) Append(shell, part.Meshes.at(finish));
            }
        }
        model.Add({"GhostShell"}).Add(Paint, shell);
    }

    // Battery modules between the axles, and a motor on each axle.
    void AddDrivetrain() {
        Part& drive = model.Add({"Drivetrain"});
        Part& battery = model.Add({"Battery", "Drivetrain"});
        const float front = chassis.FrontAxle - 0.55f, rear = chassis.RearAxle + 0.55f,
                    floor = chassis.Clearance + 0.05f;
        // Axles at 1.55 and -1.42 leave 1.87 for six rows, a pitch of about 0.31. Modules are 4 cm
        // shorter than that, which leaves the gaps between them.
        const float pitch = (front - rear) / 6;
        // The plate's top lies at floor, and the modules reach 5 mm into it so that no gap shows.
        drive.Add(DarkAlloy,
                  Moved(RoundedBox({1.56, 0.04, front - rear + 0.1f}, 0.02f), {0, floor - 0.02f, (front + rear) / 2}));
        for (int row = 0; row < 6; ++row) {
            const vec3 centre{0.39f, floor + 0.04f, rear + pitch * (float(row) + 0.5f)};
            battery.AddBothSides(Disc, Moved(RoundedBox({0.68, 0.09, pitch - 0.04f}, 0.02f), centre));
        }
        for (const auto& [axle, edge] : {std::pair(chassis.FrontAxle, front), {chassis.RearAxle, rear}}) {
            const vec3 hub{0, chassis.WheelRadius, axle};
            // Pairs of position along the axle and radius. Starting and ending at radius 0 closes
            // the housing's ends.
            const Path housing{{-0.3f, 0}, {-0.3f, 0.1f}, {-0.26f, 0.15f}, {0.26f, 0.15f}, {0.3f, 0.1f}, {0.3f, 0}};
            drive.Add(Alloy, Moved(Revolve(RoundCorners(housing, 0.015f, false), 24), hub));
            for (const float x : {0.04f, 0.11f, 0.18f})
                drive.AddBothSides(Bronze,
                                   Moved(Revolve({{x - 0.02f, 0.15f}, {x, 0.165f}, {x + 0.02f, 0.15f}}, 24), hub));
            drive.AddBothSides(Chrome, Tube({hub, hub + vec3(surface.HalfWidth() - 0.2f, 0, 0)}, 0.025f, 10));
            // Runs from the near end of the battery along the floor, then up to the motor, once on
            // each side.
            drive.AddBothSides(
                Caliper,
                Tube({{0.1f, floor, edge}, {0.1f, floor + 0.04f, (edge + axle) / 2}, hub + vec3(0.1f, 0, 0)}, 0.016f));
        }
    }

    const Design& design;
    const Stance& chassis;
    const BodySurface surface;
    Model& model;
    // Steps share nodes by name: a ruler's position and components, for instance, are set
    // separately on the same entry.
    json nodes;
    vec3 headlamp{};
};

}  // namespace

void FitFeatures(const Design& design, Model& model, const std::filesystem::path& file) {
    WriteFile(file, Fitter(design, model).Fit().dump());
}

}  // namespace corvane::sample
