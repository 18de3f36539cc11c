/*
 * Spawns a ring of sample spheres from two templates, one for a sphere and one for a name plate,
 * and then inspects the objects that result. The place, direction and paint of one sphere stand
 * for the whole layout, and the list of groups shows that types without paints are not skipped.
 */
#include "engine/graphics/canvas/canvas_text.h"
#include "engine/graphics/mesh_renderer.h"
#include "presentation/material_demo/material_sphere_spawner.h"
#include "presentation/stage_fixture.h"

namespace corvane {
namespace {

using MaterialDemoTest = StageTest;

TEST_F(MaterialDemoTest, StandsEachTypeInItsSectorInRisingRowsAndNamesEvenAnEmptyOne) {
    auto& spawner = Root().CreateChild("Demo").AddComponent<MaterialSphereSpawner>(
        MakeTemplate(R"({"name": "Sample", "components": [{"type": "MaterialSphere", "bodyMaterial": "paint"},
                         {"type": "MeshRenderer", "mesh": "box", "materials": ["paint"]}]})"),
        MakeTemplate(R"({"name": "Name", "components": [{"type": "MaterialNameWidget"}, {"type": "CanvasText"}]})"));
    // The paints are added after the component, so the spawner has to read them during Frames and
    // not while it is being added.
    auto& paints = spawner.Variants[ExteriorMaterialType::MatteTwoColor];
    for (int i = 0; i < 7; ++i) paints.push_back(Material::Create(Shader::Get("CarPaint")));
    Frames();

    const auto* fifth = spawner.Object().Find("MatteTwoColor/SphereMaterial_MatteTwoColor_4");
    ASSERT_TRUE(fifth);
    const Vector3 place = fifth->Transform().Position();
    // The angle runs from +x towards +z. At 92.348 degrees and radius 2.4803 the sphere stands at
    // about x = -0.10 and z = 2.48.
    EXPECT_NEAR(glm::degrees(std::atan2(place.z, place.x)), 72 + 20.348f, 0.01f);
    EXPECT_NEAR(std::hypot(place.x, place.z), 1.8303f + 0.65f, 0.001f);
    EXPECT_FLOAT_EQ(place.y, 0.5f);
    // The sphere faces the origin itself, tilted down from its height of 0.5. A level gaze would
    // give about -0.98 and fail.
    EXPECT_NEAR(glm::dot(fifth->Transform().Forward(), Normalized(place)), -1, 0.001f);
    EXPECT_EQ(fifth->GetComponent<MeshRenderer>()->SharedMaterial(), paints[4]);
    EXPECT_EQ(spawner.Object().Find("MatteBasic")->GetComponentInChildren<CanvasText>()->Text, "MatteBasic");
    std::vector<std::string> groups;
    for (const auto* group : spawner.Object().Children()) groups.push_back(group->Name());
    EXPECT_THAT(groups, testing::ElementsAre("MatteBasic", "ClearCoatBasic", "ClearCoatMetallic", "MatteTwoColor",
                                             "ClearCoatTwoColor"));
}

}  // namespace
}  // namespace corvane
