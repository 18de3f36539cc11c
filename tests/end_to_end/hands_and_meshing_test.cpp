// What a wearer does with their hands, and sees of the room's mesh, with real headsets and a real tablet.
#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/pictures.h"
#include "engine/scene/scene.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

using testing::HasSubstr;
using testing::Not;

// The headset is a process of its own, so what it shows or reports lags behind the tablet's
// requests, and the helpers poll it through Soon. A failed assertion in TrackHands or Pose leaves
// only that helper, and the test's body goes on.
class WearerTest : public OperatorScreenTest {
protected:
    static IActionMap& Actions() { return ServiceLocator::Get<IActionMap>(); }
    static const VeloraState& State() { return OrinRedux::State(); }

    // Takes a fresh screenshot at each look. The default share is 1.5 % of the picture: of 1000 x
    // 1000 pixels, more than 15,000 have to match.
    [[nodiscard]] bool Sees(RunningApp& headset, const PixelTest& color, float share = 0.015f) {
        return Soon([&] { return PatchOf(*ViewOf(headset), color).Share > share; });
    }

    static std::string Read(RunningApp& headset) { return headset.Command("read")["texts"].dump(); }

    // Searches the JSON text of the answer. dump() leaves non-ASCII characters as they are, so "ê"
    // and "m²" can be looked for directly, but a quote or line break would appear escaped.
    [[nodiscard]] bool Reads(RunningApp& headset, const std::string& text) {
        return Soon([&] { return Read(headset).find(text) != std::string::npos; });
    }

    // Once the headset has the operator's earlier choices too, since they travel in order.
    void TrackHands(RunningApp& headset) {
        // Sent ahead of the tracking request, so that the wait for "tracked" covers it as well.
        Actions().RequestSetClientTriggerVisualizationEnabled(true);
        Actions().RequestHeadsetSetHandTrackingEnabled(true);
        ASSERT_TRUE(Soon([&] { return headset.Command("hand")["tracked"] == true; }));
    }

    void Pose(RunningApp& headset, const char* side, const char* posture) {
        ASSERT_TRUE(Soon(
            [&] { return headset.Command("hand", {{"side", side}, {"posture", posture}})["posture"] == posture; }));
    }

    static void Keep(RunningApp& headset, const std::string& name) {
        std::filesystem::create_directories(BuildFolder() / "screenshots");
        headset.Command("screenshot", {{"path", BuildFolder() / "screenshots" / ("headset-" + name + ".png")}});
    }
};

TEST_F(WearerTest, ARightPinchRepaintsTheCarEverywhereAndShakasOpenTheInfoPanel) {
    Start();
    // Switched off before a headset connects, so that the first pinch below is made with gestures
    // off.
    Actions().RequestHeadsetSetGesturesEnabled(false);
    const auto wearer = ConnectAnchoredHeadset(1), other = ConnectAnchoredHeadset(2);
    screen->Click("solen/toggle");
    ASSERT_TRUE(Sees(*wearer, IsBlue) && Sees(*other, IsBlue));
    // The colour before the red one.
    const std::string silver = "frost-silver";
    Actions().RequestSetVehicleExteriorColor(silver);
    TrackHands(*wearer);
    const auto color = [] { return State().VehicleState.ActiveExteriorColorId; };
    Keep(*wearer, "hands");

    Pose(*wearer, "Right", "Pinch");
    // A change that must not come cannot be awaited, so the loop runs for a fixed second to give a
    // wrong one time to arrive.
    screen->Run(1s);
    // Let go before gestures are switched on, so that the next repaint can only come from a new
    // pinch.
    Pose(*wearer, "Right", "Relaxed");
    EXPECT_EQ(color(), silver) << "with gestures off";

    Actions().RequestHeadsetSetGesturesEnabled(true);
    Pose(*wearer, "Left", "Pinch");
    screen->Run(1s);
    EXPECT_EQ(color(), silver) << "with the left hand";

    // The left hand still holds its pinch here; what is new is the right one.
    Pose(*wearer, "Right", "Pinch");
    ASSERT_TRUE(Soon([&] { return color() == "ember-red"; }));
    EXPECT_TRUE(Sees(*wearer, IsRed) && Sees(*other, IsRed));
    EXPECT_TRUE(Soon([] { return PatchOf(*ViewerPicture(), IsRed).Share > 0.015f; }));
    Keep(*wearer, "pinch");

    // The address is absent before the gesture, so finding it afterwards shows that the panel has
    // opened.
    EXPECT_THAT(Read(*wearer), Not(HasSubstr("127.0.0.11")));
    for (const char* side : {"Left", "Right"}) Pose(*wearer, side, "Shaka");
    EXPECT_TRUE(Reads(*wearer, "Ip: 127.0.0.11"));
    Keep(*wearer, "info-panel");
}

TEST_F(WearerTest, AFingertipOnASpotOpensTheDoor) {
    Start();
    const auto wearer = ConnectAnchoredHeadset();
    screen->Click("solen/toggle");
    ASSERT_TRUE(Sees(*wearer, IsBlue));
    TrackHands(*wearer);

    const SceneObject* spot = nullptr;
    // This is the tablet's own scene, which lives in the test's process. The position found here
    // is sent to the headset unchanged, so the test relies on both using the same frame.
    ASSERT_TRUE(Soon([&] {
        for (const SceneObject* object : Scene::Current().Root().Tree()) {
            if (object->Name() == "DoorFrontLeftSpot") spot = object;
        }
        return spot != nullptr;
    }));
    const auto isOpen = [] { return State().TriggerState.AvailableHeroTriggers.Find("door-front-left")->Active; };
    ASSERT_FALSE(isOpen());

    const Vector3 place = spot->Transform().Position();
    // Places the head above and beside the spot, facing it: atan(0.7 / 0.3) is about 67 degrees of
    // yaw, and atan(0.5 / 0.76) about 33 of pitch.
    wearer->Command("head",
                    {{"position", {place.x - 0.7f, place.y + 0.5f, place.z - 0.3f}}, {"yaw", 65}, {"pitch", 30}});
    wearer->Command("hand", {{"posture", "PointAt"}, {"position", {place.x - 0.15f, place.y, place.z}}});
    screen->Run(1s);
    Keep(*wearer, "spot");
    EXPECT_FALSE(isOpen());
    // Closing the last 0.15 is the only change from the pose that left the door shut, so the touch
    // itself must open it.
    wearer->Command("hand", {{"position", {place.x, place.y, place.z}}});
    EXPECT_TRUE(screen->WaitUntil(isOpen));
}

TEST_F(WearerTest, MeshingDrawsTheRoomAndTheOverlayFollowsTheHeadInTheTabletsLanguage) {
    Start();
    const auto wearer = ConnectHeadset();
    // With two languages in turn, at least one is a change from the language that the tablet
    // started in.
    for (const auto& [type, text] : {std::pair{VeloraLocaleType::FR, "Ce casque doit être calibré"},
                                     {VeloraLocaleType::DE, "Dieses Headset muss kalibriert werden"}}) {
        const auto& locales = app->Settings().LocalizationSettings.Locales;
        Actions().RequestSetLocale(*std::ranges::find(locales, type, &VeloraLocale::LocaleType));
        ASSERT_TRUE(Reads(*wearer, text));
    }
    Keep(*wearer, "status");

    // The mode goes out before meshing is enabled, so that meshing begins at the level checked
    // below.
    Actions().RequestSetHeadsetMeshingMode(HeadsetMeshingMode::High);
    Actions().RequestSetHeadsetMeshingEnabled(true);
    ASSERT_TRUE(Reads(*wearer, "Window: 71.52 m²"));
    EXPECT_EQ(wearer->Command("meshing")["lod"], "High");
    EXPECT_TRUE(Sees(*wearer, IsBlue, 0.005f)) << "the floor";
    EXPECT_TRUE(Sees(*wearer, IsRed, 0.001f)) << "the windows";
    Keep(*wearer, "meshing");

    wearer->Command("head", {{"position", {-3, 1.2, 2}}, {"yaw", 20}, {"pitch", 0}});
    // The block count is read once, before the wait, and the overlay has to show that number: 12
    // blocks give "Spawned meshes: 12 / 200".
    EXPECT_TRUE(Reads(*wearer, "Spawned meshes: " + wearer->Command("meshing")["blocks"].dump() + " / 200"));
    EXPECT_TRUE(Sees(*wearer, IsGreen, 0.0005f)) << "the door";

    Actions().RequestSetHeadsetMeshingEnabled(false);
    // Comparing with exactly 0 works because the share is a multiple of the number of matching
    // samples, which is 0 when none is blue.
    EXPECT_TRUE(Soon([&] { return PatchOf(*ViewOf(*wearer), IsBlue).Share == 0; }));
    EXPECT_THAT(Read(*wearer), Not(HasSubstr("Spawned meshes")));
}

}  // namespace
}  // namespace corvane
