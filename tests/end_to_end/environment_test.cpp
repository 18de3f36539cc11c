// The views of the environment, the triggers and the text overlays, from the operator's finger to the pixels.
#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/pictures.h"
#include "engine/graphics/render_texture.h"
#include "engine/io/files.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/controls/raw_image.h"
#include "ui/shell/operator_screen.h"

namespace corvane {
namespace {

bool IsOak(Rgba8 pixel) {
    return pixel.R > pixel.G * 1.15f && pixel.G > pixel.B * 1.1f && pixel.B > 40;
}

// The sky of the northern lights.
bool IsNight(Rgba8 pixel) {
    return pixel.G > 2 * pixel.R + 10 && pixel.B > 2 * pixel.R + 10;
}

float ShareOf(const std::shared_ptr<Texture>& picture, const PixelTest& belongs) {
    return PatchOf(*picture, belongs).Share;
}

class EnvironmentScreenTest : public OperatorScreenTest {
protected:
    static const VeloraState& State() { return OrinRedux::State(); }

    void Show(const std::string& vehicle, const std::string& color) {
        auto& actions = ServiceLocator::Get<IActionMap>();
        actions.RequestSetActiveVehicle(vehicle);
        screen->Step();
        screen->Run(0.5s);
        ASSERT_TRUE(Soon([] { return State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned; }));
        actions.RequestSetVehicleExteriorColor(color);
    }

    void Open(const std::string& view) {
        if (!screen->IsShown("VehicleViewButton")) screen->Click("SettingsTabToggle");
        if (!screen->IsShown(view + "Button")) screen->Click("SettingsTab/groups1/visibilityToggle");
        screen->Click(view + "Button");
    }

    std::unique_ptr<RunningApp> ConnectWearer() {
        auto headset = ConnectAnchoredHeadset();
        EXPECT_TRUE(Soon([&] { return ShareOf(ViewOf(*headset), IsRed) > 0.015f; }));
        screen->Run(3s);
        return headset;
    }

    static std::shared_ptr<Texture> Thumbnail(const std::string& sky) {
        auto& canvas = ServiceLocator::Get<OperatorScreen>().Canvas();
        return canvas.Find<RawImage>("ReflectionView/" + sky + "/capturedImage").GetTexture()->ReadPixels();
    }

    static void SaveView(RunningApp& headset, const std::string& name) {
        headset.Command("screenshot", {{"path", BuildFolder() / "screenshots" / (name + ".png")}});
    }
};

TEST_F(EnvironmentScreenTest, EveryDeviceFollowsTheViewsAndTheStoredPreferencesBringItAllBack) {
    Start();
    Show("solen", "ember-red");
    auto headset = ConnectWearer();
    const auto bothChange = [&](const std::function<void()>& act) {
        const auto tablet = ViewerPicture(), wearer = ViewOf(*headset);
        act();
        const bool changed = Soon([&] {
            return Difference(*tablet, *ViewerPicture()) > 0.01f && Difference(*wearer, *ViewOf(*headset)) > 0.01f;
        });
        screen->Run(2s);
        return changed;
    };

    Open("GroundsView");
    ASSERT_TRUE(bothChange([&] { screen->Click("oak/toggle"); }));
    Open("VirtualDisplayView");
    ASSERT_TRUE(bothChange([&] { screen->Click("aurora/toggle"); }));
    screen->ClickAt("distanceSlider", {0.2f, 0.5f});
    screen->ClickAt("sizeSlider", {0.7f, 0.5f});
    EXPECT_TRUE(bothChange([&] { screen->Click("rotateBottomRightButton"); }));
    Open("ReflectionView");
    screen->Run(1s);
    EXPECT_TRUE(bothChange([&] { screen->Click("sunset/toggle"); }));
    Open("LightingView");
    screen->ClickAt("exposureSlider", {0.95f, 0.5f});
    screen->ClickAt("colorTemperatureSlider", {0.95f, 0.5f});
    EXPECT_TRUE(bothChange([&] { screen->Choose("environmentIlluminationDropDown", 0); }));
    Screenshot("environment");
    SaveView(*headset, "environment-headset");

    const auto before = ViewOf(*headset);
    for (const auto& picture : {before, ViewerPicture()}) {
        EXPECT_GT(ShareOf(picture, IsOak), 0.03f);
        EXPECT_GT(ShareOf(picture, IsNight), 0.03f);
    }

    // What a killed tablet leaves is what is on its disk now, without anything that it might write as it ends.
    const auto preferences = floor.Control() / "persistent/config.ini";
    const auto stored = ReadFile(preferences);
    headset.reset();
    screen.reset();
    display.reset();
    app.reset();
    PutFile(preferences, stored);
    Start();
    Show("solen", "ember-red");
    headset = floor.StartHeadset();
    EXPECT_TRUE(Soon([&] { return Difference(*before, *ViewOf(*headset)) < 0.005f; }));
}

TEST_F(EnvironmentScreenTest, EachSkyGetsAThumbnailInThePaintWhileTheHeadsetsPictureStaysStill) {
    Start();
    Show("solen", "ember-red");
    const auto headset = ConnectWearer();
    const auto before = StillViewOf(*headset);

    Open("ReflectionView");
    int looks = 0;
    for (; State().EnvironmentState.IsUpdatingReflectionThumbnails; ++looks, screen->Step())
        EXPECT_LT(Difference(*before, *ViewOf(*headset)), 0.001f) << *State().EnvironmentState.ActiveSkyboxId;
    EXPECT_GE(looks, 3);
    EXPECT_EQ(State().EnvironmentState.ActiveSkyboxId, "studio");
    Screenshot("reflections");
    for (const auto& [sky, next] : {std::pair("studio", "sunset"), {"sunset", "gallery"}, {"gallery", "studio"}}) {
        EXPECT_GT(ShareOf(Thumbnail(sky), IsRed), 0.05f) << sky;
        EXPECT_GT(Difference(*Thumbnail(sky), *Thumbnail(next)), 0.1f) << sky;
    }

    ServiceLocator::Get<IActionMap>().RequestSetVehicleExteriorColor("fjord-blue");
    EXPECT_TRUE(Soon([] { return ShareOf(Thumbnail("gallery"), IsBlue) > 0.05f; }));
}

TEST_F(EnvironmentScreenTest, TheKeysAndTheTriggerViewsRunTheShowAndTheOverlaysTellOfIt) {
    const auto isActive = [](const char* id) {
        const auto* trigger = State().TriggerState.AvailableHeroTriggers.Find(id);
        return trigger && trigger->Active;
    };
    Start();
    Show("solen", "fjord-blue");
    screen->Click("VehicleGeneralInfoTextOverlay/maximizeButton");
    const std::string handle = "VehicleGeneralInfoTextOverlay/touchGesturesDetector";
    screen->WaitFor(handle);
    const float top = screen->BoundsOf(handle).y;
    screen->Drag(handle, {0.4f, 0.5f}, {0.4f, -1.5f});
    EXPECT_LT(screen->BoundsOf(handle).y, top - 50);
    Screenshot("description");

    const auto variant = State().VehicleState.ActiveVehicleModelVariantId;
    screen->PressKey("Right");
    EXPECT_TRUE(Soon([&] { return State().VehicleState.ActiveVehicleModelVariantId != variant; }));
    screen->PressKey("Left");
    EXPECT_TRUE(Soon([&] { return State().VehicleState.ActiveVehicleModelVariantId == variant; }));

    Show("strael", "ember-red");
    screen->PressKey("2");
    EXPECT_TRUE(Soon([&] { return isActive("rulers"); }));
    screen->Click("TriggersTabToggle");
    screen->Click("FrontLightsViewButton");
    screen->Click("front-daytime/toggle");
    screen->PressKey("3");
    EXPECT_TRUE(Soon([&] { return isActive("front-low-beam"); }));
    screen->Click("TriggersTab/groups2/visibilityToggle");
    screen->Click("technologyViewButton");
    screen->Click("airflow/toggle");
    screen->WaitForText("Airflow", "TriggerInfoTextOverlay");
    Screenshot("triggers");

    const std::string title = "TriggerInfoTextOverlay/titleText";
    const auto first = screen->TextOf(title);
    screen->Click("TriggerInfoTextOverlay/nextButton");
    EXPECT_TRUE(Soon([&] { return screen->TextOf(title) != first; }));
    screen->Drag("horizontalSwipeDetector", {0.1f, 0.6f}, {0.9f, 0.6f});
    EXPECT_TRUE(Soon([&] { return screen->TextOf(title) == first; }));

    screen->Click("mediaViewButton");
    screen->Click("film/toggle");
    screen->WaitFor("film/durationBar");
    screen->Run(2s);
    Screenshot("triggers-media");

    const auto reference = ScaleManager::ReferenceResolution();
    screen->PressKey("Ctrl++");
    EXPECT_TRUE(Soon([&] { return ScaleManager::ReferenceResolution().x < reference.x; }));
    screen->Resize(1280, 800);
    Open("VirtualDisplayView");
    Screenshot("display-small");
    screen->PressKey("Ctrl+-");
    EXPECT_TRUE(Soon([&] { return Approximately(ScaleManager::ReferenceResolution().x, reference.x); }));
}

}  // namespace
}  // namespace corvane
