#include "engine/input/input.h"
#include "headset/tablet_link_fixture.h"
#include "headset/tracking/headset_pose_tracker.h"
#include "headset/tracking/headset_tracking_service.h"
#include "headset/tracking/spatial_anchor_visualizer.h"
#include "headset/tracking/tracked_head.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CalibrationPhase;

class TrackingTest : public TabletLinkTest {
protected:
    TrackingTest() {
        Provide<HeadsetTrackingService>(tracking);
        tracking.OnCalibrationStatusChanged().Subscribe(
            Lifetime(), [this](auto status) { phases.push_back(status.CalibrationPhase); });
        Connect();
    }

    void Choose(HeadsetTrackingMode mode, bool isMeshing = false) {
        Deliver(HeadsetStateUpdateMsg{{}, HeadsetState{.MeshingEnabled = isMeshing, .TrackingMode = mode}});
    }

    void PersistAnchor() {
        Headset().Memory().Anchors.push_back({"earlier", {{1, 0, 2}, AngleAxis(90, Directions::Up)}});
    }

    std::vector<CalibrationPhase> TakePhases() { return std::exchange(phases, {}); }

    HeadsetTrackingService tracking{client, client};
    const std::vector<SpatialAnchorStatus>& anchors = Record(tracking.OnAnchorStatusUpdate().AsStream());
    std::vector<CalibrationPhase> phases;
};

TEST_F(TrackingTest, TheTabletsFirstStateAppliesBasicAgainWhichOpensTheShow) {
    Choose(HeadsetTrackingMode::Basic);
    Choose(HeadsetTrackingMode::Basic);
    EXPECT_THAT(phases, ElementsAre(None));
    ASSERT_EQ(anchors.size(), 1);
    EXPECT_EQ(anchors[0].Result, AnchorResult::Disabled);
}

TEST_F(TrackingTest, ASearchAsksForCalibrationAfterTwentySecondsButKeepsLooking) {
    Journal().Fail("QuerySpatialAnchorAsync");
    Choose(HeadsetTrackingMode::SpatialAnchor);
    Advance(1s);
    EXPECT_THAT(TakePhases(), ElementsAre(None, Initialize, Failure, Scanning));
    Advance(19s);
    EXPECT_THAT(TakePhases(), testing::AllOf(testing::Each(Scanning), testing::SizeIs(testing::Ge(14))));
    Advance(12s);
    EXPECT_EQ(std::ranges::count(TakePhases(), ManualRequired), 1);

    PersistAnchor();
    Advance(9s);
    EXPECT_THAT(phases, ElementsAre(Success));
    EXPECT_EQ(anchors.front().Result, AnchorResult::Created);
    EXPECT_EQ(anchors.back().Result, AnchorResult::Updated);
    EXPECT_THAT(anchors.back().Position, IsNear(Vector3(1, 0, 2)));

    const auto before = Reported<HeadsetCalibrationStateMsg>().size();
    Disconnect();
    Connect();
    const auto reports = Reported<HeadsetCalibrationStateMsg>();
    EXPECT_EQ(reports.size(), before + 1);
    EXPECT_EQ(reports.back().Phase, Success);
}

TEST_F(TrackingTest, ACancelledSearchPublishesAndAdoptsNothing) {
    PersistAnchor();
    Choose(HeadsetTrackingMode::SpatialAnchor);
    ASSERT_TRUE(RunUntil([&] { return Journal().Count("QuerySpatialAnchorAsync") == 1; }, 10ms));
    phases.clear();
    Choose(HeadsetTrackingMode::Basic);
    Advance(30s);

    EXPECT_THAT(phases, ElementsAre(None));
    ASSERT_EQ(anchors.size(), 1);
    EXPECT_EQ(anchors[0].Result, AnchorResult::Disabled);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(TrackingTest, ACalibrationReplacesTheAnchorWithOneBeneathTheWearer) {
    PersistAnchor();
    Choose(HeadsetTrackingMode::SpatialAnchor);
    Advance(1s);
    Headset().Tracking().MoveHead({.Position = {-3, 1.7f, 4}, .Yaw = 30});
    phases.clear();

    // The second command supersedes the first.
    Deliver(HeadsetCalibrateSpace{{}, 2});
    Advance(4s);
    Deliver(HeadsetCalibrateSpace{{}, 1.5f});
    Advance(10s);
    EXPECT_THAT(TakePhases(), ElementsAre(Starting, Starting, Running, Recenter));
    Advance(2.5s);
    EXPECT_THAT(phases, ElementsAre(Success));
    EXPECT_EQ(std::ranges::count(anchors, AnchorResult::Destroyed, &SpatialAnchorStatus::Result), 1);
    EXPECT_THAT(Headset().Tracking().HeadPose().Position, IsNear(Vector3(0, 1.5f, 0)));
    EXPECT_FALSE(Headset().System().IsOn(SystemFunction::SFS_SECURITY_ZONE_PERMANENTLY));

    const HeadsetMemory afterRestart(device->Root());
    ASSERT_EQ(afterRestart.Anchors.size(), 1);
    EXPECT_THAT(afterRestart.Anchors[0].Pose.Position, IsNear(Vector3(-3, 0.2f, 4)));
}

TEST_F(TrackingTest, AnAnchorThatCannotBeMadeOrKeptIsAFailure) {
    Choose(HeadsetTrackingMode::SpatialAnchor);
    for (const char* call : {"CreateSpatialAnchorAsync", "PersistSpatialAnchorAsync"}) {
        Journal().Fail(call);
        Deliver(HeadsetCalibrateSpace{{}, 1.7f});
        Advance(13s);
        EXPECT_EQ(phases.back(), Failure) << call;
    }
    EXPECT_THAT(anchors, IsEmpty());
    EXPECT_EQ(log.Errors().size(), 2);
}

TEST_F(TrackingTest, ABasicCalibrationRecentresAndLeavesAnchorsAlone) {
    PersistAnchor();
    Deliver(HeadsetCalibrateSpace{{}, 1.6f});
    Advance(4s);
    EXPECT_THAT(phases, ElementsAre(Running, Recenter, Success));
    EXPECT_THAT(Headset().Tracking().HeadPose().Position, IsNear(Vector3(0, 1.6f, 0)));
    EXPECT_EQ(Headset().Tracking().GetLargeSpaceQuickModeInfo().Width, 30);
    EXPECT_EQ(Headset().Memory().Anchors.size(), 1);

    Choose(HeadsetTrackingMode::SpatialAnchor);
    EXPECT_FALSE(Headset().Tracking().GetLargeSpaceQuickModeInfo().Status);
}

TEST_F(TrackingTest, ThePoseIsInTheAnchorsFrameAndInTheWorldsWithoutOne) {
    SceneObject& head = Root().CreateChild("Head");
    head.AddComponent<TrackedHead>();
    Provide<DebugInfoCanvas>(DebugInfoCanvas::Create(head));
    const auto& tracker = head.AddComponent<HeadsetPoseTracker>(head.Transform());
    const auto facing = [&] { return tracker.RelativeRotation() * Directions::Forward; };

    Headset().Tracking().MoveHead({.Position = {2, 1.6f, 2}, .Yaw = 90});
    Advance(0.1s);
    EXPECT_THAT(tracker.RelativePosition(), IsNear(Vector3(2, 1.6f, 2)));
    EXPECT_THAT(facing(), IsNear(Directions::Right));

    PersistAnchor();
    Choose(HeadsetTrackingMode::SpatialAnchor);
    Advance(1s);
    EXPECT_THAT(tracker.RelativePosition(), IsNear(Vector3(0, 1.6f, 1)));
    EXPECT_THAT(facing(), IsNear(Directions::Forward));
}

TEST_F(TrackingTest, TheMarkerExistsWithTheAnchorAndShowsWithTheMesh) {
    SceneObject& holder = Root().CreateChild("Anchor");
    holder.AddComponent<SpatialAnchorVisualizer>();
    PersistAnchor();
    Choose(HeadsetTrackingMode::SpatialAnchor);
    Advance(1s);
    ASSERT_EQ(holder.Children().size(), 1);
    const SceneObject& marker = *holder.Children()[0];
    EXPECT_FALSE(marker.IsActiveSelf());

    Choose(HeadsetTrackingMode::SpatialAnchor, true);
    Headset().Memory().Origin.Position.x = 3;
    Advance(1s);
    EXPECT_TRUE(marker.IsActiveSelf());
    EXPECT_THAT(marker.Transform().Position(), IsNear(Vector3(-2, 0, 2)));

    Choose(HeadsetTrackingMode::Basic, true);
    EXPECT_THAT(holder.Children(), IsEmpty());
}

TEST_F(TrackingTest, TheWearerWalksWhereTheyLookAndStopsAtTheWall) {
    SimulatedTracking& wearer = Headset().Tracking();
    wearer.MoveHead({.Position = {0, 1.7f, 0}});
    Input::TouchDown(0, {0, 0});
    Input::TouchMove(0, {90 / WearerControls::DegreesPerPixel, 0});
    Input::TouchUp(0);
    Input::PressKey({.Character = U'w'});
    Advance(1s);
    Input::ReleaseKey(U'w');
    Advance(1s);
    EXPECT_THAT(wearer.Head().Position, IsNear(Vector3(WearerControls::MetresPerSecond, 1.7f, 0)));

    Input::PressKey({.Character = U'w'});
    Advance(10s);
    EXPECT_LT(wearer.Head().Position.x, 8);
}

}  // namespace
}  // namespace corvane
