/*
 * Checks how displays and grounds are loaded, placed, sized and replaced as the requested state
 * changes, and how a colour is derived from a temperature. Small bundles and pictures are written
 * to a temporary folder and offered as a domain, with sizes that reveal which asset was loaded.
 * Tests request changes, often before earlier ones have finished, then let time pass and look at
 * what remains in the scene.
 */
#include "engine/graphics/primitives.h"
#include "platform/bundles/asset_codecs.h"
#include "platform/bundles/bundle.h"
#include "presentation/environment/environment_controller.h"
#include "presentation/environment/ground_controller.h"
#include "presentation/environment/ground_loader.h"
#include "presentation/environment/virtual_display_loader.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "presentation/stage_fixture.h"

namespace corvane {
namespace {

// The thickness is text placed behind a minus sign, so "3" yields an offset of -3. The large
// ground is longer than the medium one but narrower, and the extra large one is tiny, so neither
// the order nor the length alone explains a choice.
std::string DescribeGround(const std::string& thickness) {
    const auto offset = R"("basicGroundOffset": -)" + thickness;
    return R"({"name": "Ground", "components": [{"type": "Spawnable"}, {"type": "SpawnAnimationController"},
        {"type": "MeshRenderer", "mesh": "box", "materials": ["paint"]}, {"type": "GroundController", )" +
           offset + R"(,
         "smallGround": {"object": "S", "width": 2000, "length": 4500},
         "mediumGround": {"object": "M", "width": 2200, "length": 5000},
         "largeGround": {"object": "L", "width": 1900, "length": 6000},
         "extraLargeGround": {"object": "XL", "width": 1, "length": 1}}],
        "children": [{"name": "S"}, {"name": "M"}, {"name": "L"}, {"name": "XL"}]})";
}

// A domain whose displays "1", "2" and "3" have pictures of that width, whose grounds of the same ids are that thick,
// and whose vehicles are 4.5 and 5.2 m long.
struct Scenery {
    Scenery() {
        auto base = MakeBaseDomain();
        base.VirtualDisplays.clear();
        base.Grounds.clear();
        for (const int width : {1, 2, 3}) {
            const auto id = std::to_string(width);
            // The width equals the id, so a test can tell from a texture's width which display it
            // came from.
            const auto png = Texture(width, 1, Rgba8()).EncodePng();
            PutFile(Folder / (id + ".png"), std::string(png.begin(), png.end()));
            base.VirtualDisplays.push_back(
                std::make_shared<VirtualDisplayInfo>(id, id, AssetFile{Folder / (id + ".png")}));
            base.Grounds.push_back(std::make_shared<GroundInfo>(id, id, GroundFile(id)));
        }
        auto limousine = MakeVehicle("long");
        limousine.Dimensions[0].Length = 5200;
        Domain = MakeDomain("halden", {MakeVehicle("a"), limousine}, base);
    }

    // The template refers to a mesh and a material by name, so both go into the same bundle. It is
    // called from the constructor, which works because the folder is already built.
    AssetFile GroundFile(const std::string& id) const {
        BundleWriter writer;
        writer.Add(id, AssetKind::Template, R"({"assets": ["box", "paint"], "root": )" + DescribeGround(id) + "}");
        writer.Add("box", AssetKind::Mesh, AssetCodecs::EncodeMesh(Primitives::Plane(1)->Data()));
        writer.Add("paint", AssetKind::Material, R"({"shader": "Unlit"})");
        return SaveBundle(writer, Folder.Path(), id);
    }

    TempFolder Folder;
    std::shared_ptr<const DomainSettings> Domain;
};

// Scenery has to be the first base: it builds the domain handed to the stage, and its folder
// outlives the stage.
class EnvironmentTest : private Scenery, public StageTest {
protected:
    EnvironmentTest() : StageTest({Domain}) {}

    SceneObject& AddDisplayLoader() {
        auto& stage = Root().CreateChild("Stage");
        stage.AddComponent<VirtualDisplayLoader>(MakeVirtualDisplayTemplate(), stage);
        return stage;
    }

    SceneObject& AddGround() { return Instantiate(DescribeGround("0")); }

    // Joins the names of all active sizes, so two at once would read "SM" and none would be empty.
    // Comparing with one name therefore proves that exactly one is active.
    static std::string ActiveSizesOf(SceneObject& ground) {
        std::string names;
        for (const auto* size : ground.Children()) names += size->IsActiveSelf() ? size->Name() : "";
        return names;
    }
};

TEST_F(EnvironmentTest, OnlyTheNewestDisplayStaysHoweverChangesOverlap) {
    auto& stage = AddDisplayLoader();
    for (int step = 0; step < 60; ++step) {
        // The ids run from 0 to 3, and 0 names no display. The last step is 59, which leaves 3,
        // the width expected at the end. The pauses vary from 1 to 45 frames so that changes meet
        // at different stages.
        actions.RequestSetActiveVirtualDisplay(std::to_string(step % 4));
        Frames(1 + step % 45);
    }
    Advance(2s);
    // Inactive objects are included so that a hidden leftover is found too.
    const auto screens = stage.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->SharedMaterial()->GetTexture("_BaseMap")->Width(), 3);
    EXPECT_EQ(VisibilityOf(screens[0]->Object()), 1);
}

TEST_F(EnvironmentTest, TheDisplayStandsWhereTheStateSaysAndFacesTheVehicle) {
    auto& stage = AddDisplayLoader();
    actions.RequestSetVirtualDisplayAngle(180);
    actions.RequestSetVirtualDisplayDistance(0.5f);
    actions.RequestSetVirtualDisplaySizeRatio(0.5f);
    actions.RequestSetActiveVirtualDisplay("1");
    Frames(2);
    const auto& screen = *stage.GetComponentInChildren<MeshRenderer>();
    // An angle of 180 degrees puts the screen on the negative z side, here 5 units out. Its
    // surface must then point towards positive z, back to the origin.
    EXPECT_LT(glm::distance(screen.Transform().Position(), Vector3(0, 0, -5)), 1e-4);
    EXPECT_GT((screen.Transform().Rotation() * screen.Mesh()->Data().Normals[0]).z, 0.99);
    EXPECT_FLOAT_EQ(screen.Transform().WorldScale().x, 1.25);
    EXPECT_FLOAT_EQ(screen.BlendShapeWeight(), 25);

    // A distance below zero still gives a valid place, 4 units out.
    actions.RequestSetVirtualDisplayDistance(-1);
    Advance(0.6s);
    EXPECT_NEAR(screen.Transform().Position().z, -4, 1e-4);
    EXPECT_FLOAT_EQ(screen.BlendShapeWeight(), 50);
}

TEST_F(EnvironmentTest, OnlyTheNewestGroundStaysWithASizeHoweverChangesOverlap) {
    auto& rig = Root().CreateChild("Rig");
    auto& basicGround = Root().CreateChild("BasicGround");
    Root().AddComponent<GroundLoader>(rig, basicGround);
    for (int frames = 1; frames < 90; frames += 4) {
        SCOPED_TRACE(frames);
        // Covers removing a ground, replacing it, and changing the vehicle while the ground stays.
        // Each round ends with ground 3 and the shorter vehicle, hence the medium size and the
        // offset of -3.
        for (const auto& [id, vehicle] : {std::pair("1", "a"), {"", "a"}, {"2", "long"}, {"3", "long"}, {"3", "a"}}) {
            actions.RequestSetActiveGround(id);
            actions.RequestSetActiveVehicle(vehicle);
            Frames(frames);
        }
        Advance(3s);
        ASSERT_EQ(rig.Children().size(), 1u);
        auto& ground = *rig.Children().front();
        EXPECT_EQ(ground.GetComponent<GroundController>()->BasicGroundOffset(), -3);
        EXPECT_TRUE(ground.IsActiveSelf());
        EXPECT_EQ(ActiveSizesOf(ground), "M");
        EXPECT_EQ(VisibilityOf(ground), 1);
        // The basic ground sinks by the thickness of the loaded one and returns to 0 once that is
        // removed.
        EXPECT_FLOAT_EQ(basicGround.Transform().LocalPosition().y, -3);
    }

    actions.RequestSetActiveGround("");
    Advance(3s);
    EXPECT_TRUE(rig.Children().empty());
    EXPECT_FLOAT_EQ(basicGround.Transform().LocalPosition().y, 0);
}

TEST_F(EnvironmentTest, AGroundTakesTheSmallestSizeThatIsLargerThanTheVehicle) {
    actions.RequestSetActiveVehicle("a");
    auto& ground = AddGround();
    Advance(2s);
    // The small size is exactly as long as the vehicle, 4500, and equal is not enough.
    EXPECT_EQ(ActiveSizesOf(ground), "M");

    actions.RequestSetActiveVehicle("long");
    Advance(2s);
    // At 5200 the vehicle is too long for the small and medium sizes, and the large one is only
    // 1900 wide. The last size is taken although its own 1 by 1 is smaller than the vehicle.
    EXPECT_EQ(ActiveSizesOf(ground), "XL");
    EXPECT_EQ(VisibilityOf(ground), 1);
}

TEST_F(EnvironmentTest, AGroundHasASizeEvenIfTheShowGateInterruptsItsChange) {
    actions.RequestSetActiveVehicle("a");
    auto& ground = AddGround();
    // Short enough that the change of size is still under way when the spawn animation starts.
    Advance(0.2s);
    ground.GetComponent<SpawnAnimationController>()->PlaySpawnAnimation().Forget(Lifetime());
    Advance(2s);
    EXPECT_EQ(ActiveSizesOf(ground), "M");
}

TEST(ColorOfTemperature, IsWarmBelowTheNeutralPointAndColdAbove) {
    EXPECT_NEAR(ColorOfTemperature(6599).B, 1, 1e-3);
    EXPECT_GT(ColorOfTemperature(3000).R, ColorOfTemperature(3000).B + 0.3);
    EXPECT_GT(ColorOfTemperature(12000).B, ColorOfTemperature(12000).R + 0.1);
    // Zero is accepted as input and gives full red.
    EXPECT_EQ(ColorOfTemperature(0).R, 1);
}

}  // namespace
}  // namespace corvane
