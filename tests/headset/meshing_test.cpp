/*
 * Drives SpatialMeshing through the show's actions and frames, and judges it by its text, its
 * renderers and the log. Most tests feed it blocks by hand through a scripted scanner, which makes
 * the number and order of blocks exact. One uses the simulated headset instead, to check positions
 * against the room. The last leaves the component out and measures the simulated room's meshes
 * directly.
 */
#include "headset/meshing/spatial_meshing.h"
#include "headset/meshing/wireframe_mesh_utility.h"
#include "platform/device/simulator/headset/room_scan.h"
#include "platform/device/simulator/headset/simulated_headset.h"
#include "platform/device/test_device.h"
#include "state/show_fixture.h"

namespace corvane {
namespace {

using enum PxrSemanticLabel;
using testing::IsEmpty;
using testing::SizeIs;

// Stands in for the device: it reports nothing by itself, so blocks come only from the tests' own
// Emit calls. With CanStart false, Start leaves it not running, as a scanner that fails to start
// would.
struct ScriptedScanner final : ISceneMeshing {
    void Start() override { Runs = CanStart; }
    void Stop() override { Runs = false; }
    bool IsRunning() const override { return Runs; }

    bool CanStart = true;
    bool Runs = false;
};

// A triangle of one square metre.
PxrSpatialMeshInfo Block(std::uint64_t id, std::vector<PxrSemanticLabel> labels = {Floor}) {
    // Two sides of 2 m and 1 m at a right angle give 2 × 1 / 2 = 1 m², so an area in the text
    // equals the number of blocks behind it.
    return {.Uuid = {0, id}, .Indices = {0, 1, 2}, .Vertices = {{0, 0, 0}, {2, 0, 0}, {0, 0, 1}}, .Labels = labels};
}

class MeshingTest : public ShowTest {
protected:
    void Scan(ISceneMeshing* subsystem) {
        // Each call adds another component. The text is subscribed to before meshing is switched
        // on, so no early value is missed.
        auto& meshing = Root().CreateChild("Meshing").AddComponent<SpatialMeshing>(subsystem);
        meshing.OnMeshingTextChanged().Subscribe(Lifetime(), [this](const std::string& value) { text = value; });
        SetEnabled(true);
    }

    void SetEnabled(bool enabled) {
        actions.RequestSetHeadsetMeshingEnabled(enabled);
        Frames();
    }

    // Returns in the first frame of the pass that draws them.
    void ReportFloor(std::uint64_t count) {
        for (std::uint64_t id = 0; id < count; ++id) scanner.SpatialMeshDataUpdated.Emit({Block(id)});
        ASSERT_TRUE(RunUntil([&] { return !Drawn().empty(); }));
    }

    // Counts active objects only, so a block that is merely hidden does not appear here.
    std::vector<MeshRenderer*> Drawn() { return Root().GetComponentsInChildren<MeshRenderer>(); }

    ScriptedScanner scanner;
    std::string text;
};

TEST_F(MeshingTest, BlocksAreColouredAndSummedByTheirFirstLabelAndBadOnesAreSkipped) {
    Scan(&scanner);
    // One names vertex 3 where only 0 to 2 exist, the other has four indices, which is no whole
    // number of triangles. Of the six blocks sent, four remain.
    auto beyond = Block(0), partial = Block(1);
    beyond.Indices = {0, 1, 3};
    partial.Indices = {0, 1, 2, 0};
    scanner.SpatialMeshDataUpdated.Emit(
        {beyond, partial, Block(2, {Screen, Wall}), Block(3, {}), Block(4, {Table}), Block(5, {Screen})});
    Advance(0.5s);

    EXPECT_EQ(text,
              "Spawned meshes: 4 / 200\n<color=#FFEB04>Screen: 2.00 m²</color>\n"
              "<color=#FF00FF>Unknown: 1.00 m²</color>\n<color=#000000>Table: 1.00 m²</color>");
    ASSERT_THAT(Drawn(), SizeIs(4));
    // The block without labels, drawn in the same magenta that the text gives to Unknown.
    EXPECT_EQ(Drawn()[1]->Material()->GetColor("_WireColor"), (Color{1, 0, 1}));
    EXPECT_TRUE(log.Contains("[SpatialMesh] Mesh update error: The index 3"));
    EXPECT_TRUE(log.Contains("[SpatialMesh] Mesh update error: 4 indices"));
}

TEST_F(MeshingTest, APassIsSpreadOverFramesAndDoesNotBringBackARemovedBlock) {
    Scan(&scanner);
    ReportFloor(31);
    Frames(4);
    EXPECT_THAT(Drawn(), SizeIs(10));

    // One that has been drawn, and one whose turn is yet to come.
    scanner.SpatialMeshDataUpdated.Emit(
        {{.Uuid = {0, 0}, .State = MeshChangeState::Removed}, {.Uuid = {0, 30}, .State = MeshChangeState::Removed}});
    // No frame has run since the removal, so the text must follow at once: ten drawn less one is
    // nine. Block 30 was still waiting and had not been counted.
    EXPECT_EQ(text, "Spawned meshes: 9 / 200\n<color=#0000FF>Floor: 9.00 m²</color>");
    Advance(1s);
    // Inactive renderers count too, so neither removed block may linger hidden: 31 − 2 = 29.
    EXPECT_THAT(Root().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive), SizeIs(29));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MeshingTest, SwitchingOffEndsAPassAndAnotherModeStartsAfresh) {
    Scan(&scanner);
    ReportFloor(30);
    actions.RequestSetHeadsetMeshingMode(HeadsetMeshingMode::High);
    // Long enough for the rest of the old pass to be drawn, had the change of mode not ended it.
    Advance(1s);
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_EQ(scanner.MeshLod, PxrMeshLod::High);

    ReportFloor(30);
    SetEnabled(false);
    // Taken after switching off, so that only the late block 99 could still change it.
    const std::string last = text;
    scanner.SpatialMeshDataUpdated.Emit({Block(99)});
    Advance(1s);
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_EQ(text, last);
    EXPECT_FALSE(scanner.Runs);
}

TEST_F(MeshingTest, AScannerThatIsMissingOrDoesNotStartIsAnError) {
    scanner.CanStart = false;
    Scan(&scanner);
    Scan(nullptr);
    EXPECT_THAT(log.Errors(), testing::IsSupersetOf({testing::HasSubstr("XR Mesh Subsystem not running."),
                                                     testing::HasSubstr("XR Mesh Subsystem not found.")}));
}

TEST_F(MeshingTest, TheSimulatedMeshStaysOnTheRoomWhenTheTrackingSpaceMoves) {
    TestDevice device;
    SimulatedTracking& tracking = device->HeadsetSimulator().Tracking();
    Scan(device->Headset().Meshing());
    Advance(3s);
    ASSERT_THAT(Drawn(), SizeIs(ScanRoom(PxrMeshLod::Low).size()));
    // Taken into room coordinates, since recentring shifts the tracking space and a block's scene
    // position alone would not show whether it stayed on the room.
    const auto place = [&] { return tracking.ToRoom({Drawn()[0]->Transform().Position()}).Position; };
    const Vector3 before = place();

    tracking.Recenter();
    Advance(2s);
    EXPECT_LT(glm::distance(place(), before), 0.001f);
    // The component was given the device's scanner, and the device ends with this test while the
    // scene belongs to the fixture, so the component has to go first.
    engine.Scene().Root().Find("Meshing")->Destroy();
}

TEST(RoomScanTest, MoreDetailMeansMoreTrianglesOverTheSameSurfaces) {
    std::size_t coarser = 0;
    for (const PxrMeshLod lod : EnumValues<PxrMeshLod>()) {
        std::size_t indices = 0;
        // The expected area is the same at every level: 16 × (4.03 + 0.44) = 71.52 m², where 8.8
        // is the perimeter of a pane, 2 × (1.3 + 3.1).
        float windows = 0;
        for (const auto& block : ScanRoom(lod)) {
            const auto mesh = WireframeMeshUtility::MakeWireframeMesh(block.Vertices, block.Indices);
            indices += block.Indices.size();
            if (block.Labels[0] == Window) windows += WireframeMeshUtility::SurfaceArea(*mesh);
        }
        // Relies on the levels being listed from coarse to fine; two levels with equal counts fail
        // as well.
        EXPECT_GT(indices, coarser);
        coarser = indices;
        // Sixteen panes, with the edges by which they stand out from the wall.
        EXPECT_NEAR(windows, 16 * (1.3f * 3.1f + 8.8f * 0.05f), 0.05f) << EnumName(lod);
    }
}

}  // namespace
}  // namespace corvane
