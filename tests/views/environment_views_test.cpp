/*
 * Checks that the lighting, grounds, display and reflection views and the environment state agree
 * in both directions. The tests send requests or work the controls, let frames or time pass, then
 * compare labels, toggles and state. One fixture sets up two domains with a vehicle each; a second
 * builds on it and adds a capture controller, so that a test can follow which skies the reflection
 * camera renders. Grounds and displays depend on the active vehicle, so one is shown before their
 * items are looked up.
 */
#include "engine/scene/scene_object.h"
#include "presentation/environment/reflection_thumbnail_capture_controller.h"
#include "ui/ui_fixture.h"
#include "views/environment/grounds_view.h"
#include "views/environment/lighting_view.h"
#include "views/environment/reflection_view.h"
#include "views/environment/virtual_display_view.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EnvironmentViewsTest : public UiTest {
protected:
    // The coupé's domain names its first ground by a key; the van's has other grounds, a third sky and no display.
    EnvironmentViewsTest() {
        auto first = MakeBaseDomain();
        first.Grounds = Share<GroundInfo>({{.GroundId = "stage", .LocalizedNameKey = "Settings/Tabs/Environment"},
                                           {.Name = "Sand", .GroundId = "sand"}});
        auto second = first;
        second.Grounds = Share<GroundInfo>({{.Name = "Yard", .GroundId = "yard"}});
        second.VirtualDisplays.clear();
        second.Skyboxes.push_back(std::make_shared<SkyboxInfo>("Night", "night"));
        domains = {MakeDomain("halden", {MakeVehicle("coupe")}, first),
                   MakeDomain("orvo", {MakeVehicle("van")}, second)};
        UseDomains(domains);
    }

    void Show(const std::string& vehicle) {
        actions.RequestSetActiveVehicle(vehicle);
        Frames();
    }

    // Once the item takes input again.
    void Tap(View& view, const std::string& item) {
        Advance(Seconds(0.6));
        view.Find<Toggle>(item + "/toggle").Click();
        Frames();
    }

    static const EnvironmentState& Environment() { return State().EnvironmentState; }

    SharedList<DomainSettings> domains;
};

TEST_F(EnvironmentViewsTest, LightingShowsAnyStateOnItsScaleWithoutAnsweringIt) {
    LightingView view;
    view.Initialize();
    // A step is 150 kelvin down from 6600, so 6300 reads +2 and 6650, a third of a step off, reads
    // 0. Exposure 0.65 is 0.15 under the default of 0.8 and reads -5. The last two rows lie off
    // the scale and stop at its ends; 6600 minus INT_MIN would also overflow an int.
    const std::tuple<float, int, std::string, std::string> cases[] = {
        {0.8f, 6650, "0", "0"}, {0.65f, 6300, "-5", "+2"}, {7, 8100, "+10", "-10"}, {0, INT_MIN, "-10", "+10"}};
    for (const auto& [exposure, kelvin, exposureText, temperatureText] : cases) {
        actions.RequestSetSkyboxExposure(exposure);
        actions.RequestSetSkyboxColorTemperature(kelvin);
        Advance(Seconds(0.3));
        EXPECT_EQ(view.Find<Label>("exposureValueText").Text(), exposureText);
        EXPECT_EQ(view.Find<Label>("colorTemperatureValueText").Text(), temperatureText);
        // The state keeps 7 or INT_MIN although the label stops at an end of the scale. Writing
        // the clamped position back would change the lighting merely because the view was open.
        EXPECT_EQ(Environment().SkyboxExposure, exposure);
        EXPECT_EQ(Environment().SkyboxColorTemperature, kelvin);
    }
}

TEST_F(EnvironmentViewsTest, LightingGetsWarmerToTheRightAndResets) {
    LightingView view;
    view.Initialize();
    actions.RequestSetSkyboxColorTemperature(6600);
    Frames();
    // 15 lies past the slider's end and counts as +10, which gives 6600 - 10 * 150 = 5100 kelvin.
    view.Find<Slider>("colorTemperatureSlider").Slide(15);
    view.Find<Slider>("exposureSlider").Slide(1);
    EXPECT_EQ(view.Find<Label>("colorTemperatureValueText").Text(), "+10");
    Advance(Seconds(0.2));
    EXPECT_EQ(Environment().SkyboxColorTemperature, 5100);
    EXPECT_EQ(Environment().SkyboxExposure, 1);

    view.Find<Button>("resetColorTemperatureButton").Click();
    view.Find<Button>("resetExposureButton").Click();
    EXPECT_EQ(Environment().SkyboxColorTemperature, 6600);
    EXPECT_EQ(Environment().SkyboxExposure, 0.8f);
}

TEST_F(EnvironmentViewsTest, GroundsAreChosenAndSwitchedOffAndReusedItemsLoseTheirName) {
    GroundsView view;
    view.Initialize();
    EXPECT_FALSE(view.IsVisible());
    Show("coupe");
    EXPECT_EQ(view.Find<Label>("stage/label").Text(), "Environment");
    // The last pair taps the ground that is already active, which turns it off and leaves an empty
    // id.
    for (const auto& [tapped, active] : {std::pair("sand", "sand"), {"stage", "stage"}, {"stage", ""}}) {
        Tap(view, tapped);
        EXPECT_EQ(Environment().ActiveGroundId, active);
    }

    // Stage, whose label follows a key, is left on before its item is reused for yard. A key left
    // behind would overwrite the plain name at the language change, and a leftover toggle would
    // show yard as chosen.
    Tap(view, "stage");
    Show("van");
    SetLanguage(VeloraLocaleType::DE);
    Frames();
    EXPECT_EQ(view.Find<Label>("yard/label").Text(), "Yard");
    EXPECT_FALSE(view.Find<Toggle>("yard/toggle").IsOn());
}

TEST_F(EnvironmentViewsTest, TheDisplayIsPlacedAndIsOfferedOnlyByDomainsThatHaveOne) {
    VirtualDisplayView view;
    view.Initialize();
    Show("coupe");
    EXPECT_TRUE(view.IsVisible());
    Tap(view, "poster");
    view.Find<Toggle>("rotateCenterLeftButton").Click();
    view.Find<Slider>("distanceSlider").Slide(1);
    view.Find<Slider>("sizeSlider").Slide(0.2f);
    view.Find<Button>("resetDistanceButton").Click();
    EXPECT_EQ(Environment().ActiveVirtualDisplayId, "poster");
    EXPECT_EQ(Environment().VirtualDisplayAngle, 270);
    EXPECT_EQ(Environment().VirtualDisplayDistance, 0.5f);
    EXPECT_EQ(Environment().VirtualDisplaySizeRatio, 0.2f);

    // 30 is not the 270 that this button sets, so its toggle has to go out even though the view is
    // hidden for the van.
    actions.RequestSetVirtualDisplayAngle(30);
    Show("van");
    EXPECT_FALSE(view.Find<Toggle>("rotateCenterLeftButton").IsOn());
    EXPECT_FALSE(view.IsVisible());
}

class ReflectionViewTest : public EnvironmentViewsTest {
protected:
    ReflectionViewTest() {
        content->SetActiveDomains({"halden"});
        Provide<ReflectionThumbnailCaptureController>(capture);
        actions.RequestSetActiveSkybox("dusk");
        Show("coupe");
        actions.RequestSetVehicleExteriorColor("red");
        actions.RequestSetVehicleSpawningState(SpawnableAnimationState::Spawned);
        Frames();
        view.Initialize();
    }

    // The skies that the camera sees until all is over, which must leave the operator's sky in place.
    std::vector<std::string> CapturedSkies() {
        // One entry per frame in which the camera has a target, so a sky held for two such frames
        // would be listed twice. An empty list means that nothing was rendered in sixty frames.
        std::vector<std::string> skies;
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            if (camera.TargetTexture) skies.push_back(Environment().ActiveSkyboxId.value());
            // The capture borrows the active sky in the state, yet the view must go on marking the
            // operator's choice.
            EXPECT_TRUE(view.Find<Toggle>("dusk/toggle").IsOn());
        }
        EXPECT_EQ(Environment().ActiveSkyboxId, "dusk");
        EXPECT_FALSE(Environment().IsUpdatingReflectionThumbnails);
        EXPECT_FALSE(capture.Object().IsActiveSelf());
        return skies;
    }

    // Stops while studio is being rendered and dusk is the operator's choice, so what follows hits
    // a capture halfway. A failed ASSERT leaves this helper but not the calling test.
    void BeginCapture() {
        view.Activate();
        ASSERT_TRUE(RunUntil([&] { return camera.TargetTexture != nullptr; }));
        ASSERT_EQ(Environment().ActiveSkyboxId, "studio");
    }

    bool Shows(const std::string& image) { return view.Find("studio/" + image).Alpha() == 1; }

    // The camera is looked up in the controller's object, so it must be declared after it. The
    // search includes inactive objects because that object is inactive while no capture runs.
    ReflectionThumbnailCaptureController& capture = ReflectionThumbnailCaptureController::Create(Root());
    Camera& camera = *capture.Object().GetComponentInChildren<Camera>(Search::IncludeInactive);
    ReflectionView view;
};

TEST_F(ReflectionViewTest, CapturesEachSkyOnlyWhenTheLookOrTheSkiesHaveChanged) {
    view.Activate();
    EXPECT_TRUE(Shows("placeholderImage"));
    EXPECT_THAT(CapturedSkies(), ElementsAre("studio", "dusk"));
    EXPECT_TRUE(Shows("capturedImage"));

    view.Deactivate();
    view.Activate();
    EXPECT_THAT(CapturedSkies(), IsEmpty());

    view.Deactivate();
    // A change made while the view is closed waits: nothing is captured until Activate.
    actions.RequestSetSkyboxExposure(1);
    EXPECT_THAT(CapturedSkies(), IsEmpty());
    view.Activate();
    EXPECT_THAT(CapturedSkies(), ElementsAre("studio", "dusk"));

    content->SetActiveDomains({"halden", "orvo"});
    EXPECT_THAT(CapturedSkies(), ElementsAre("studio", "dusk", "night"));
}

TEST_F(ReflectionViewTest, AnInterruptedCaptureKeepsTheOperatorsSkyAndIsNotTakenForDone) {
    view.Activate();
    CapturedSkies();
    // Red, blue, red: the look ends as it was at the finished capture, so comparing looks alone
    // would find nothing to do. The broken-off run must void that result.
    actions.RequestSetVehicleExteriorColor("blue");
    ASSERT_TRUE(RunUntil([&] { return camera.TargetTexture != nullptr; }));
    actions.RequestSetVehicleExteriorColor("red");
    EXPECT_THAT(CapturedSkies(), ElementsAre("studio", "dusk"));
}

TEST_F(ReflectionViewTest, ACaptureEndsWithoutAVehicle) {
    BeginCapture();
    Show("");
    EXPECT_THAT(CapturedSkies(), IsEmpty());
    EXPECT_FALSE(view.IsVisible());
}

TEST_F(ReflectionViewTest, ACaptureGivesWayToAVehicleThatIsSpawning) {
    BeginCapture();
    actions.RequestSetVehicleSpawningState(SpawnableAnimationState::Spawning);
    EXPECT_THAT(CapturedSkies(), IsEmpty());
    actions.RequestSetVehicleSpawningState(SpawnableAnimationState::Spawned);
    EXPECT_THAT(CapturedSkies(), ElementsAre("studio", "dusk"));
}

TEST_F(ReflectionViewTest, AMovingCameraIsNotFrozenForACapture) {
    // Cinematic mode holds the capture back and shows the idle image; the switch to orbit starts
    // it without another Activate.
    actions.RequestSetCameraViewMode(ViewMode::Cinematic, "");
    view.Activate();
    EXPECT_THAT(CapturedSkies(), IsEmpty());
    EXPECT_TRUE(Shows("idleImage"));
    actions.RequestSetCameraViewMode(ViewMode::Orbit, "");
    EXPECT_THAT(CapturedSkies(), ElementsAre("studio", "dusk"));
}

}  // namespace
}  // namespace corvane
