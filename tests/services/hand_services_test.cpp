/*
 * Drives hand tracking and gesture recognition with simulated hands. Poses go to the device as
 * commands, or straight into joint events; the detection turns them into begun and ended gestures,
 * which the fixture notes as text such as "+R Pinch" in the order they come. Recognition takes
 * time, so a pose is followed by Advance before its events are expected. The last tests put keys
 * in front of this path and the info screen behind it.
 */
#include "services/headset/hand_services.h"

#include "engine/input/input.h"
#include "headset/hands/hand_visualization_controller.h"
#include "headset/hands/info_screen_gesture_controller.h"
#include "headset/tablet_link_fixture.h"
#include "headset/vendor/pico_api_bridge.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

GestureSettings AllGestures() {
    GestureSettings settings;
    for (const GestureType type : EnumValues<GestureType>()) settings.Gestures.push_back({EnumName(type), type});
    return settings;
}

TEST(HandShapesTest, EachPostureIsItsOwnGestureAndNoOther) {
    for (const Handedness side : EnumValues<Handedness>()) {
        for (const HandPosture posture : EnumValues<HandPosture>()) {
            // The hand is away from the origin and turned by 130 degrees, so a shape has to be
            // recognised wherever the hand is and whichever way it faces.
            const HandJoints joints = PoseHand(side, posture, {{3, 1, -2}, AngleAxis(130, Directions::Up)});
            for (const auto& [name, type] : AllGestures().Gestures) {
                if (type == GestureType::None) continue;
                EXPECT_EQ(HandShapes::Find(name)(joints), name == EnumName(posture))
                    << EnumName(side) << " " << EnumName(posture) << " as " << name;
            }
        }
    }
}

class HandsTest : public TabletLinkTest {
protected:
    bool IsTracking() { return Headset().System().IsOn(SystemFunction::SFS_MIXED_INTERACTION_MODE); }
};

TEST_F(HandsTest, HandsAreTrackedAndShownOnlyWhileConnected) {
    Provide<INetworkClient>(client);
    SceneObject& model = Root().CreateChild("Model");
    Root().AddComponent<HandVisualizationController>(model, model);
    HandTrackingService service(client);
    const auto setWanted = [&](bool wanted) {
        actions.RequestHeadsetSetHandTrackingEnabled(wanted);
        actions.RequestSetClientTriggerVisualizationEnabled(wanted);
        Frames();
    };

    Connect();
    // The loop ends on true, so that disconnecting has something to switch off and reconnecting
    // must bring it back without a new request.
    for (const bool wanted : {true, false, true}) {
        setWanted(wanted);
        EXPECT_EQ(IsTracking(), wanted);
        EXPECT_EQ(model.IsActiveSelf(), wanted);
    }
    Disconnect();
    EXPECT_FALSE(IsTracking() || model.IsActiveSelf());
    Connect();
    EXPECT_TRUE(IsTracking() && model.IsActiveSelf());
    // The link is up and tracking still wanted, yet quitting has to end it.
    service.OnApplicationQuit();
    EXPECT_FALSE(IsTracking());
}

class GesturesTest : public HandsTest {
protected:
    GesturesTest() {
        // This fixture creates no HandTrackingService, so tracking is switched on directly.
        PicoApiBridge::ToggleHandTracking(true);
        actions.RequestHeadsetSetGesturesEnabled(true);
        Note("+R ", service.OnRightHandGestureDetected());
        Note("-R ", service.OnRightHandGestureEnded());
        Note("+L ", service.OnLeftHandGestureDetected());
        Note("-L ", service.OnLeftHandGestureEnded());
        Advance(0.2s);
    }

    // ASSERT_EQ leaves the function on failure, which requires a void one. The default of 0.4 s is
    // long enough for a gesture to be told; 0.04 s is not.
    void Hand(const char* side, Json request, Seconds duration = 0.4s) {
        request.update({{"command", "hand"}, {"side", side}});
        ASSERT_EQ(device->Commands().Execute(request)["ok"], true);
        Advance(duration);
    }
    void Pose(const char* side, const char* posture, Seconds duration = 0.4s) {
        Hand(side, {{"posture", posture}}, duration);
    }

    HandTrackingEventsWrapper hands{Headset().Hands()};
    GestureDetectionService service{AllGestures(), hands};
    std::vector<std::string> events;

private:
    void Note(std::string prefix, const Event<GestureType>& event) {
        event.Subscribe(Lifetime(), [=, this](GestureType type) { events.push_back(prefix + EnumName(type)); });
    }
};

TEST_F(GesturesTest, AGestureIsToldOnceUnlessItIsFleeting) {
    Pose("Right", "Fist", 0.04s);
    Pose("Right", "Relaxed");
    EXPECT_THAT(events, IsEmpty());

    Pose("Right", "Pinch", 2s);
    Pose("Left", "Shaka");
    Pose("Right", "ThumbsUp");
    EXPECT_THAT(events, ElementsAre("+R Pinch", "+L Shaka", "-R Pinch", "+R ThumbsUp"));
}

TEST_F(GesturesTest, AGestureEndsWhenGesturesGoOffOrTheHandIsLost) {
    Pose("Right", "Pinch");
    actions.RequestHeadsetSetGesturesEnabled(false);
    // Grab is taken up while gestures are off, and is told once they are on again because the hand
    // still holds it.
    Pose("Right", "Grab");
    EXPECT_THAT(events, ElementsAre("+R Pinch", "-R Pinch"));

    actions.RequestHeadsetSetGesturesEnabled(true);
    Advance(0.2s);
    Hand("Right", {{"inView", false}});
    EXPECT_THAT(events, ElementsAre("+R Pinch", "-R Pinch", "+R Grab", "-R Grab"));
}

TEST_F(GesturesTest, TheFirstMatchCountsAndSlidingIntoAnotherGestureIsNotTold) {
    Event<HandJoints> joints;
    Event<> lost;
    Event<GestureType> detected, ended;
    const auto& begun = Record(detected.AsStream());
    const auto& over = Record(ended.AsStream());
    using enum GestureType;
    // "Wave" is no known shape, so its entry is logged and matches nothing. The pinch shape is
    // listed twice, and the earlier entry makes it Pinch, not Grab.
    const GestureDetection detection({{"", Fist}, {"Wave", Fist}, {"Pinch", Pinch}, {"Pinch", Grab}, {"Fist", Fist}},
                                     {joints, lost}, detected, ended);
    EXPECT_EQ(log.Count("unknown hand shape: Wave"), 1);

    // The hand slides from Pinch into Fist without relaxing: Pinch ends once, and Fist, though
    // listed, is told neither as begun nor as ended.
    for (const auto posture :
         {HandPosture::Pinch, HandPosture::Pinch, HandPosture::Fist, HandPosture::Fist, HandPosture::Relaxed}) {
        Advance(0.1s);
        joints.Emit(PoseHand(Handedness::Right, posture, {}));
    }
    EXPECT_THAT(begun, ElementsAre(Pinch));
    EXPECT_THAT(over, ElementsAre(Pinch));
}

TEST_F(GesturesTest, KeysPoseTheChosenHands) {
    const auto hold = [&](char32_t key) {
        Input::PressKey({.Character = key});
        Advance(0.3s);
        Input::ReleaseKey(key);
        Advance(0.3s);
    };
    // p pinches with the right hand. g moves the choice from the right hand to both, so b makes a
    // shaka on two hands; the next g moves it to the left, where f points. g itself poses nothing.
    for (const char32_t key : std::u32string_view(U"pgbgf")) hold(key);
    EXPECT_THAT(events, ElementsAre("+R Pinch", "-R Pinch", "+L Shaka", "+R Shaka", "-L Shaka", "-R Shaka",
                                    "+L PointAt", "-L PointAt"));
}

TEST_F(GesturesTest, OnlyAShakaHeldOnBothHandsTogglesTheInfoScreen) {
    auto& canvas = DebugInfoCanvas::Create(Root());
    auto& group = *canvas.Object().GetComponent<CanvasGroup>();
    Provide<DebugInfoCanvas>(canvas);
    Provide<IGestureDetectionService>(service);
    Root().AddComponent<InfoScreenGestureController>(group);

    // The right hand keeps its shaka through the next steps. Neither four seconds alone, nor four
    // beside a fist, nor 2.5 with both hands is enough.
    Pose("Right", "Shaka", 4s);
    Pose("Left", "Fist", 4s);
    Pose("Left", "Shaka", 2.5s);
    Pose("Left", "Relaxed", 2s);
    EXPECT_EQ(group.Alpha(), 0);

    Pose("Left", "Shaka", 10s);
    EXPECT_EQ(group.Alpha(), 1);
    // Renewing the left hand alone leaves the screen at 1, because the right has held on since the
    // last toggle. When the right is renewed too, the screen goes to 0.
    for (const auto& [side, alpha] : {std::pair{"Left", 1}, {"Right", 0}}) {
        Pose(side, "Relaxed");
        Pose(side, "Shaka", 4s);
        EXPECT_EQ(group.Alpha(), alpha) << "each hand has to begin anew";
    }
}

}  // namespace
}  // namespace corvane
