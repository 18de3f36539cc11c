/*
 * Runs the complete vehicle viewer against a control layer and judges each view by where the main
 * camera ends up. Choose clicks a view toggle and waits, Drag plays a one-finger gesture, and Join
 * adds a connected headset with a pose. The constructor sends scale, vehicle, camera settings and
 * interior anchors and then lets two seconds pass, so each test starts from a settled orbit. Views
 * change by a glide or through black, which is why the waits differ.
 */
#include "engine/graphics/mesh_renderer.h"
#include "model/settings/device_settings.h"
#include "presentation/stage_fixture.h"
#include "presentation/viewer/viewer_rig.h"
#include "state/actions/network_client_info_list_state_actions.h"

namespace corvane {
namespace {

class ViewerTest : public StageTest {
protected:
    ViewerTest() {
        devices.SupportedDevicesSettings["Default"] = {.VehicleViewResolutionX = 64, .VehicleViewResolutionY = 32};
        Provide<SupportedDevices>(devices);
        BuildVehicleViewer(Root(), Root().CreateChild("Turntable"), layer);
        actions.RequestSetVehicleScale(110);
        actions.RequestSetActiveVehicle("a");
        actions.RequestSetVehicleCameraSettings({.VehicleCameraTargetHeight = 0.7f, .VehicleBaseCameraZoom = 2.8f});
        Frames();
        // The scale of 110 percent applies to anchors too: {-0.4, 1, 0} puts the camera at {-0.44,
        // 1.1, 0}, the point the interior tests look for.
        actions.RequestSetVehicleInteriorCameraAnchors({{"driver", {{-0.4f, 1, 0}, NoRotation}}});
        Advance(2s);
    }

    void Choose(const std::string& toggle, Seconds wait = 1.5s) {
        layer.Find<Toggle>(toggle).Click();
        Advance(wait);
    }

    void Drag(Vector2 way) {
        auto& detector = layer.Find<TouchGesturesDetector>("touchGesturesDetector");
        // The finger goes down at the origin, moves a tenth of the way and then all of it, so the
        // detector sees a movement and not a single jump.
        for (const float share : {0.0f, 0.1f, 1.0f})
            share == 0 ? detector.Press({}) : detector.Move({.Position = way * share});
        detector.Release({.Position = way});
        Frames();
    }

    void Join(const std::string& id, Vector3 position) {
        AddHeadset(id, "127.0.0.11");
        OrinRedux::Dispatch(NetworkClientInfoListStateActions::SetClientAutoConnectFlag(id, true));
        actions.RequestSetClientPose(id, position, NoRotation);
        Frames(2);
    }

    static const Transform& Eye() { return Camera::Main()->Transform(); }
    static float DistanceTo(Vector3 point) { return glm::distance(Eye().Position(), point); }
    float Blackness() { return layer.Find("fadeToColor").Alpha(); }

    SupportedDevices devices;
    ControlLayer layer;
};

TEST_F(ViewerTest, TheOrbitTurnsWithAFingerAndZoomsNoFurtherOutThanShowsTheVehicle) {
    const auto before = Eye().Position();
    const float fullDistance = glm::length(before);
    // With a base zoom of 2.8 the orbit lies at 2.8 + 4.2 = 7.
    EXPECT_NEAR(fullDistance, 2.8 + 0.6 * 7, 0.01);

    Drag({300, 0});
    EXPECT_GT(DistanceTo(before), 3);
    EXPECT_NEAR(DistanceTo(Vector3(0)), fullDistance, 0.01);

    auto& detector = layer.Find<TouchGesturesDetector>("touchGesturesDetector");
    // One notch in brings the camera closer, one out returns it to the full distance, and the
    // third must change nothing because that distance is the limit.
    for (const float notches : {1, -1, -1}) {
        detector.TurnWheel(notches);
        Frames();
        EXPECT_EQ(DistanceTo(Vector3(0)) < fullDistance - 0.01, notches > 0);
        EXPECT_LT(DistanceTo(Vector3(0)), fullDistance + 0.01);
    }
}

TEST_F(ViewerTest, ATruckWidensTheLensUntilItShowsAsWholeAsACarAndACarGetsTheSceneLensBack) {
    const float carLens = Camera::Main()->FieldOfView;
    EXPECT_EQ(carLens, 33);
    const auto tangent = [](float degrees) { return std::tan(glm::radians(degrees / 2)); };

    // An 8.2 m truck, 3.6 m wide and 3 m high: its corner is 4.74 m from the origin, the orbit 8.94 m.
    actions.RequestSetVehicleCameraSettings({.VehicleCameraTargetHeight = 1.48f, .VehicleBaseCameraZoom = 4.74f});
    Advance(1s);
    EXPECT_NEAR(DistanceTo(Vector3(0)), 4.74 + 0.6 * 7, 0.01);
    // The size of the picture goes with the tangent of half the angle, so tangents are compared.
    // The truck fills 4.74 / 8.94 = 0.53 against a limit of 0.42, which widens the lens from 33 to
    // about 41 degrees.
    EXPECT_NEAR(tangent(Camera::Main()->FieldOfView), tangent(carLens) * (4.74 / 8.94) / 0.42, 1e-3);

    // This car gives 2.9 / (2.9 + 4.2) = 0.41, which is below 0.42, so the lens of the scene is
    // enough again.
    actions.RequestSetVehicleCameraSettings({.VehicleCameraTargetHeight = 0.7f, .VehicleBaseCameraZoom = 2.9f});
    Advance(1s);
    EXPECT_FLOAT_EQ(Camera::Main()->FieldOfView, carLens);
}

TEST_F(ViewerTest, TheInteriorViewGlidesToItsAnchorAndEndsWithItsVehicle) {
    Choose("interiorViewToggle-driver", 0.5s);
    EXPECT_EQ(Blackness(), 0);
    // Still more than a metre away after half a second and with no black: the camera is
    // travelling, neither jumping nor fading.
    EXPECT_GT(DistanceTo({-0.44, 1.1, 0}), 1);
    Advance(1s);
    EXPECT_LT(DistanceTo({-0.44, 1.1, 0}), 1e-4);
    Drag({200, 0});
    // Dragging to the right turns the camera to the left.
    EXPECT_LT(Eye().Forward().x, -0.2) << "the picture follows the finger";

    actions.RequestSetActiveVehicle("b");
    Advance(1.5s);
    EXPECT_TRUE(layer.Find<Toggle>("observerToggle").IsOn());
    EXPECT_GT(DistanceTo(Vector3(0)), 5);
}

TEST_F(ViewerTest, AnotherVehicleOffersOnlyItsOwnInteriorViews) {
    // The new vehicle's camera settings come before its anchors, and may be the same as the last vehicle's.
    for (const std::string vehicle : {"b", "a"}) {
        SCOPED_TRACE(vehicle);
        actions.RequestSetActiveVehicle(vehicle);
        Frames();
        actions.RequestSetVehicleCameraSettings({.VehicleCameraTargetHeight = 0.9f, .VehicleBaseCameraZoom = 3.1f});
        Frames(2);
        // The old anchors must be gone as soon as the vehicle changes, before the new ones arrive;
        // looking up a toggle that does not exist throws.
        EXPECT_THROW(layer.Find<Toggle>("interiorViewToggle-driver"), std::out_of_range);

        // Its own seat may well carry the same name.
        actions.RequestSetVehicleInteriorCameraAnchors({{"driver", {{0.4f, 1, -0.6f}, NoRotation}}});
        Frames();
        Choose("interiorViewToggle-driver");
        EXPECT_LT(DistanceTo({0.44, 1.1, -0.66}), 1e-4);
        // Back to the orbit, so that the second round also enters the interior view from outside.
        Choose("observerToggle");
    }
}

TEST_F(ViewerTest, TheCinematicLoopIsEnteredAndLeftThroughBlack) {
    const auto orbit = Eye().Position();
    Choose("cinematicViewToggle", 0.45s);
    EXPECT_EQ(Blackness(), 1);
    Advance(1s);
    EXPECT_EQ(Blackness(), 0);
    EXPECT_FALSE(State().UiState.VehicleViewIsFadedToBlack);

    for (int second = 0; second < 45; ++second) {
        const auto before = Eye().Position();
        Advance(1s);
        EXPECT_GT(DistanceTo(before), 0);
        EXPECT_LT(DistanceTo(before), 3) << "it never jumps";
        EXPECT_GT(DistanceTo(Vector3(0)), 3.5) << "and never cuts through the vehicle";
    }
    // The picture is fully black and the camera is already back on its orbit, so the jump itself
    // is never seen.
    Choose("observerToggle", 0.48s);
    EXPECT_EQ(Blackness(), 1);
    EXPECT_LT(DistanceTo(orbit), 1e-3);
}

TEST_F(ViewerTest, AChoiceMadeDuringTheFadeToBlackIsTheOneThatCounts) {
    const auto orbit = Eye().Position();
    // After 0.2 s the fade is still under way, as full black is checked only at 0.45 s above. The
    // later choice has to replace the pending one, and the drag below shows that the finger steers
    // the orbit again.
    Choose("cinematicViewToggle", 0.2s);
    Choose("observerToggle", 3s);
    EXPECT_EQ(Blackness(), 0);
    EXPECT_LT(DistanceTo(orbit), 1e-3);
    Drag({300, 0});
    EXPECT_GT(DistanceTo(orbit), 3);
}

TEST_F(ViewerTest, LooksThroughAHeadsetUntilItDisconnects) {
    Join("h1", {3, 1.7, 0});
    // The headset's mesh is visible from outside but must be hidden while the camera looks through
    // it.
    EXPECT_TRUE(Root().GetComponentInChildren<MeshRenderer>()->IsEnabled());
    Choose("headsetViewToggle-h1");
    actions.RequestSetClientPose("h1", {3, 1.7, 1}, NoRotation);
    Frames();
    EXPECT_LT(DistanceTo({3, 1.7, 0.5}), 1e-4) << "half of the way in each frame";
    EXPECT_FALSE(Root().GetComponentInChildren<MeshRenderer>()->IsEnabled());

    OrinRedux::Dispatch(
        NetworkClientInfoListStateActions::SetClientConnectionState("h1", ConnectionStatus::Disconnected));
    Advance(2.5s);
    // The toggle of a disconnected headset stays in the layer but can't be chosen, and the camera
    // returns to the orbit at distance 7.
    EXPECT_FALSE(layer.Find("headsetViewToggle-h1").IsInteractable());
    EXPECT_NEAR(DistanceTo(Vector3(0)), 7, 0.01);
}

}  // namespace
}  // namespace corvane
