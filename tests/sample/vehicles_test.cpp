/*
 * Checks the generated sample vehicles by measuring their geometry. One test cuts an outline from
 * a flat sheet and adds up the areas, one holds the designs against the figures in their
 * vehicle.json, and one builds a whole model and looks where its doors lie.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "sample/designs/designs.h"
#include "sample/geometry/shapes.h"
#include "sample/vehicle/assemblies.h"

namespace corvane::sample {
namespace {

// Half the z of the cross product is a triangle's signed area, so this suits flat meshes in the xy
// plane that face +z; a triangle wound the other way is subtracted.
float Area(const Mesh& mesh) {
    float area = 0;
    for (const auto& [a, b, c] : mesh) area += cross(b.Position - a.Position, c.Position - a.Position).z / 2;
    return area;
}

TEST(SampleMesh, CutOutFollowsCornersThatLieInsideATriangleAndLosesNothing) {
    // 0.5 wide and 0.2 high, hence the area of 0.1 expected of the piece.
    const Path outline{{-0.2, -0.1}, {0.3, -0.1}, {0.3, 0.1}, {-0.2, 0.1}};
    Mesh sheet = Panel({1, 1});
    const Cutout cutout = CutOut(sheet, [&](vec3 point) { return DistanceToOutline(outline, vec2(point)); });
    EXPECT_NEAR(Area(cutout.Piece), 0.1f, 0.001f);
    EXPECT_NEAR(Area(cutout.Piece) + Area(sheet), 1, 1e-4f);
}

// The rulers show the description's figures, which are written by hand.
TEST(SampleVehicles, HaveTheDimensionsThatTheirDescriptionsState) {
    for (const Design& design : AllDesigns()) {
        SCOPED_TRACE(design.Id);
        std::ifstream file(SAMPLE_SHOW_FOLDER "/vehicles/" + design.Id + "/vehicle.json");
        const auto stated = nlohmann::json::parse(file).at("dimensions").at(0);
        const BodySurface surface(design);
        float height = 0;
        // The top is sampled along the centre line in steps of 0.05, so a peak between two samples
        // is missed; the tolerance of 5 leaves room for that.
        for (float z = -1; z < 1; z += 0.05f) height = std::max(height, surface.OnTop(0, z).Position.y);
        EXPECT_NEAR(stated.at("height"), 1000 * height, 5);
        EXPECT_NEAR(stated.at("length"), 1000 * design.Chassis.Length, 1);
        EXPECT_NEAR(stated.at("width"), 1000 * design.Chassis.Width, 1);
        EXPECT_NEAR(stated.at("wheelbase"), 1000 * (design.Chassis.FrontAxle - design.Chassis.RearAxle), 1);
    }
}

TEST(SampleVehicles, DoorsHangBehindTheirHingesOnTheirOwnSide) {
    const Model model = BuildVehicle(Kivi());
    int doors = 0;
    for (const Part& part : model.Parts) {
        if (!part.Name.starts_with("Door") || !part.Parent.empty()) continue;
        SCOPED_TRACE(part.Name);
        ++doors;
        const float side = part.Name.ends_with("Left") ? 1 : -1;
        const auto strays = [&](const Triangle& triangle) {
            const vec3 point = triangle[0].Position;
            // With a hinge at z = 0.5, for example, a left door must have x above 0.4 and z
            // between -0.8 and 0.53. The first corner stands for its whole triangle.
            return !(side * point.x > 0.4f && point.z < part.Pivot.z + 0.03f && point.z > part.Pivot.z - 1.3f);
        };
        EXPECT_FALSE(part.Meshes.at(Finish::Glass).empty());
        for (const auto& [finish, mesh] : part.Meshes) EXPECT_EQ(std::ranges::count_if(mesh, strays), 0);
    }
    EXPECT_EQ(doors, 4);
}

}  // namespace
}  // namespace corvane::sample
