// The views of the environment, the triggers and the text overlays, from the operator's finger to the pixels.
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "driver/simulator_client.h"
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
namespace fs = std::filesystem;

// Two pictures of a scene at rest differ in fewer pixels than this.
constexpr float Unnoticeable = 0.0002f;

// Each channel has to lead the next by a margin, so greys fail whatever their brightness, and the
// floor on blue rejects near-black pixels, whose ratios mean little. (150, 110, 80) passes, as 150
// > 126.5, 110 > 88 and 80 > 40.
bool IsOak(Rgba8 pixel) {
    return pixel.R > pixel.G * 1.15f && pixel.G > pixel.B * 1.1f && pixel.B > 40;
}

// The sky of the northern lights.
bool IsNight(Rgba8 pixel) {
    // The added 10 keeps black out, since 0 > 10 is false. (10, 40, 50) passes, as both 40 and 50
    // exceed 30.
    return pixel.G > 2 * pixel.R + 10 && pixel.B > 2 * pixel.R + 10;
}

float ShareOf(const std::shared_ptr<Texture>& picture, const PixelTest& belongs) {
    return PatchOf(*picture, belongs).Share;
}

// The helpers that work through the screen need Start() to have run. An ASSERT in a helper leaves
// only that helper, and the test that called it goes on.
class EnvironmentScreenTest : public OperatorScreenTest {
protected:
    static const VeloraState& State() { return OrinRedux::State(); }

    void Show(const std::string& vehicle, const std::string& color) {
        auto& actions = ServiceLocator::Get<IActionMap>();
        // The spawning state may still read Spawned from the car shown before, and the wait does
        // not check which car it belongs to. The step and the half second let the new request take
        // hold first.
        actions.RequestSetActiveVehicle(vehicle);
        screen->Step();
        screen->Run(0.5s);
        ASSERT_TRUE(Soon([] { return State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned; }));
        actions.RequestSetVehicleExteriorColor(color);
    }

    void Open(const std::string& view) {
        // Works from the outside in: the tab, then its group, then the view. A toggle is clicked
        // only while the button it reveals is hidden, since clicking it on an open tab or group
        // would fold that away again.
        if (!screen->IsShown("VehicleViewButton")) screen->Click("SettingsTabToggle");
        if (!screen->IsShown(view + "Button")) screen->Click("SettingsTab/groups1/visibilityToggle");
        screen->Click(view + "Button");
    }

    // Recognises the car by its red paint, so the caller must have shown it in ember-red. A car
    // that never appears is recorded as a failure, yet the headset is still returned.
    std::unique_ptr<RunningApp> ConnectWearer() {
        auto headset = ConnectAnchoredHeadset();
        EXPECT_TRUE(Soon([&] { return ShareOf(ViewOf(*headset), IsRed) > 0.015f; }));
        screen->Run(3s);
        return headset;
    }

    // Reads the pixels anew on every call, so a caller that polls sees a repainted thumbnail. The
    // reflection view has to be open for the image to be found.
    static std::shared_ptr<Texture> Thumbnail(const std::string& sky) {
        auto& canvas = ServiceLocator::Get<OperatorScreen>().Canvas();
        return canvas.Find<RawImage>("ReflectionView/" + sky + "/capturedImage").GetTexture()->ReadPixels();
    }

    static void SaveView(RunningApp& headset, const std::string& name) {
        headset.Command("screenshot", {{"path", BuildFolder() / "screenshots" / (name + ".png")}});
    }

    static std::shared_ptr<Texture> Picture(const fs::path& file) {
        const auto png = ReadFile(file);
        return Texture::Decode(std::vector<std::uint8_t>(png.begin(), png.end()));
    }

    // Starts the tablet, which finds the headsets by itself, sets every view of the environment, judges that all
    // devices follow each, and saves what the tablet and the first headset show at the end.
    void SetTheViews(const fs::path& folder) {
        Start();
        Show("solen", "ember-red");
        // The headsets run under the parent process, so this one has no RunningApp for them and
        // reaches them through their folders.
        const SimulatorClient wearers[]{SimulatorClient(floor.Headset(1)), SimulatorClient(floor.Headset(2))};
        const auto view = [&](const SimulatorClient& wearer) {
            const TempFolder pictures;
            wearer.Command("screenshot", {{"path", pictures / "view.png"}});
            return Picture(pictures / "view.png");
        };
        // More than 1.5 % of red in a headset's picture shows that it has found the tablet and
        // received the car.
        for (const auto& wearer : wearers) ASSERT_TRUE(Soon([&] { return ShareOf(view(wearer), IsRed) > 0.015f; }));
        // Until all three devices show what they showed at the look before: whatever fades has faded, however long
        // a loaded machine takes for it.
        const auto allStill = [&] {
            // Empty at the start of every call, so the first look can never count as rest and at
            // least two are needed.
            std::array<std::shared_ptr<Texture>, 3> earlier{};
            return Soon([&] {
                const std::array now{ViewerPicture(), view(wearers[0]), view(wearers[1])};
                bool isStill = true;
                // The null check comes before the comparison because there is no earlier picture
                // on the first look. One device that still moves, say by 0.0003, is enough to make
                // all three wait for another look.
                for (std::size_t device = 0; device < now.size(); ++device)
                    isStill &= earlier[device] && Difference(*earlier[device], *now[device]) < Unnoticeable;
                // Each look is measured against the one just before it, not against the first, so
                // a long fade passes as soon as it has ended.
                earlier = now;
                return isStill;
            });
        };
        ASSERT_TRUE(allStill()) << "Nothing came to rest after the start";
        // Needs all devices at rest, or the tail of an earlier fade would pass for the effect of
        // this action. The pictures are taken before acting, and all three devices must differ
        // from them by more than 1 % in the same look. It then waits for rest again, which
        // prepares the next call.
        const auto allChange = [&](const std::function<void()>& act) {
            const auto tablet = ViewerPicture();
            const std::array before{view(wearers[0]), view(wearers[1])};
            act();
            const bool changed = Soon([&] {
                return Difference(*tablet, *ViewerPicture()) > 0.01f &&
                       Difference(*before[0], *view(wearers[0])) > 0.01f &&
                       Difference(*before[1], *view(wearers[1])) > 0.01f;
            });
            EXPECT_TRUE(allStill()) << "Nothing came to rest after the change";
            return changed;
        };

        Open("GroundsView");
        ASSERT_TRUE(allChange([&] { screen->Click("oak/toggle"); }));
        Open("VirtualDisplayView");
        ASSERT_TRUE(allChange([&] { screen->Click("aurora/toggle"); }));
        screen->ClickAt("distanceSlider", {0.2f, 0.5f});
        screen->ClickAt("sizeSlider", {0.7f, 0.5f});
        EXPECT_TRUE(allChange([&] { screen->Click("rotateBottomRightButton"); }));
        Open("ReflectionView");
        // The sky is tapped only after the thumbnails are done, so that their painting does not
        // overlap with the change being judged.
        ASSERT_TRUE(Soon([] { return !State().EnvironmentState.IsUpdatingReflectionThumbnails; }));
        EXPECT_TRUE(allChange([&] { screen->Click("sunset/toggle"); }));
        Open("LightingView");
        screen->ClickAt("exposureSlider", {0.95f, 0.5f});
        screen->ClickAt("colorTemperatureSlider", {0.95f, 0.5f});
        EXPECT_TRUE(allChange([&] { screen->Choose("environmentIlluminationDropDown", 0); }));
        // The caller reports the environment's state as soon as this method returns, so no
        // thumbnail may still be in the making.
        ASSERT_TRUE(Soon([] { return !State().EnvironmentState.IsUpdatingReflectionThumbnails; }));
        ASSERT_TRUE(allStill()) << "Nothing came to rest after the last change";
        Screenshot("environment");

        const auto tablet = ViewerPicture(), wearer = view(wearers[0]);
        for (const auto& picture : {tablet, wearer}) {
            EXPECT_GT(ShareOf(picture, IsOak), 0.03f);
            EXPECT_GT(ShareOf(picture, IsNight), 0.03f);
        }
        // The pictures go to disk because the memory of this process is lost when it is killed;
        // the parent reads them back from there.
        fs::create_directories(folder);
        const auto save = [&](const Texture& picture, const char* name) {
            const auto png = picture.EncodePng();
            PutFile(folder / name, std::string(png.begin(), png.end()));
        };
        save(*tablet, "tablet.png");
        save(*wearer, "headset.png");
    }
};

// Reads up to the end of a line, which the writer sends once, or gives up after ten minutes of silence.
std::string ReadLine(int from) {
    // The timeout starts anew for every byte. A closed pipe or a timeout ends the loop without the
    // line break, and by its absence the caller knows that the line is incomplete.
    std::string line;
    char letter = 0;
    pollfd waiting{.fd = from, .events = POLLIN};
    while (poll(&waiting, 1, 600'000) == 1 && read(from, &letter, 1) == 1) {
        line += letter;
        if (letter == '\n') break;
    }
    return line;
}

// The first run of the tablet plays in a process of its own, forked before this one has started anything, so that it
// can be killed as a crash would kill it. It sets the views while the headsets, which this process runs, look on.
TEST_F(EnvironmentScreenTest, EveryDeviceFollowsTheViewsAndAllComesBackAfterTheTabletIsKilled) {
    PutFile(floor.Control() / "persistent/config.ini",
            "[Network]\nAutoConnectClientIds=headset-1;headset-2\nAutoConnectClientIps=127.0.0.11;127.0.0.12\n");
    for (const int number : {1, 2})
        PutFile(floor.Headset(number) / "headset.json", R"({"anchors": [{"uuid": "showroom"}]})");
    floor.Display();
    const fs::path before = floor.Folder() / "before";

    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // Text still in the buffer would be copied by the fork and could be printed by both processes.
    std::fflush(stdout);
    const pid_t firstRun = fork();
    ASSERT_GE(firstRun, 0);
    if (firstRun == 0) {
        // The child never ends by itself, so the kernel has to kill it should the parent die
        // first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(report[0]);
        std::string outcome;
        // An exception that left this branch would unwind into the test framework, and the child
        // would carry on as a second test runner.
        try {
            SetTheViews(before);
            // Failures recorded here stay in the child's copy of the framework. The parent learns
            // of them only through this word.
            outcome = HasFailure() ? "failed" : State().EnvironmentState.ToString();
        } catch (const std::exception& error) {
            outcome = std::string("failed: ") + error.what();
        }
        outcome += '\n';
        std::ignore = write(report[1], outcome.data(), outcome.size());
        // The tablet has to keep running until it is killed. If Start() failed before there was a
        // screen, the child merely sleeps until the signal.
        for (;;) {
            if (screen)
                screen->Run(1s);
            else
                pause();
        }
    }
    // With this copy of the writing end left open, the death of the child would not close the
    // pipe, and ReadLine would sit out its ten minutes.
    close(report[1]);
    bool isReaped = false;
    // A shared_ptr calls its deleter even for a null pointer, so this runs however the test is
    // left, also after a failed ASSERT. The flag prevents a signal to a process number that may
    // have been reused once the child was reaped.
    const auto ending = std::shared_ptr<void>(nullptr, [&](void*) {
        if (!isReaped) {
            kill(firstRun, SIGKILL);
            waitpid(firstRun, nullptr, 0);
        }
        close(report[0]);
    });

    // Started after the fork, so the headsets belong to this process and outlive the tablet's
    // first run.
    auto first = floor.StartHeadset(1);
    auto second = floor.StartHeadset(2);
    const std::string outcome = ReadLine(report[0]);
    ASSERT_TRUE(outcome.ends_with('\n')) << "The first run of the tablet ended before it had set the views";
    ASSERT_FALSE(outcome.starts_with("failed")) << outcome;
    int status = 0;
    ASSERT_EQ(kill(firstRun, SIGKILL), 0);
    // Returns only once the first run is gone, so the second tablet does not start beside it. The
    // status then proves that the signal ended it, and not an earlier exit.
    ASSERT_EQ(waitpid(firstRun, &status, 0), firstRun);
    isReaped = true;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // One headset sees all of it come back; the other starts afresh and can learn it only from the tablet.
    second.reset();
    // The old headset is released beforehand because the assignment alone would start the new one
    // while the old one still ran on the same folder.
    second = floor.StartHeadset(2);
    Start();
    // Only the car and its paint are chosen again. The environment is left alone, so whatever
    // matches the first run has been restored.
    Show("solen", "ember-red");
    const auto isConnected = [](const char* id) {
        // The list may not hold the headset yet, which counts as not connected.
        const auto* client = State().NetworkClientInfoListState.GetClient(id);
        return client && client->ConnectionStatus == ConnectionStatus::Connected;
    };
    ASSERT_TRUE(Soon([&] { return isConnected("headset-1") && isConnected("headset-2"); }));
    ASSERT_TRUE(Soon([&] { return !State().EnvironmentState.IsUpdatingReflectionThumbnails; }));
    screen->Run(3s);
    EXPECT_EQ(State().EnvironmentState.ToString() + '\n', outcome);
    const auto tablet = Picture(before / "tablet.png");
    const auto wearer = Picture(before / "headset.png");
    // Both headsets are held against the one picture that the first headset saved.
    EXPECT_TRUE(Soon([&] {
        return Difference(*tablet, *ViewerPicture()) < 0.005f && Difference(*wearer, *ViewOf(*first)) < 0.005f &&
               Difference(*wearer, *ViewOf(*second)) < 0.005f;
    }));
    SaveView(*second, "environment-after-crash");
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
    // Had the painting ended at once, the loop would have compared nothing and passed unnoticed.
    EXPECT_GE(looks, 3);
    EXPECT_EQ(State().EnvironmentState.ActiveSkyboxId, "studio");
    Screenshot("reflections");
    // The pairs form a ring, so each of the three skies is compared with both others.
    for (const auto& [sky, next] : {std::pair("studio", "sunset"), {"sunset", "gallery"}, {"gallery", "studio"}}) {
        EXPECT_GT(ShareOf(Thumbnail(sky), IsRed), 0.05f) << sky;
        EXPECT_GT(Difference(*Thumbnail(sky), *Thumbnail(next)), 0.1f) << sky;
    }

    // The view stays open: a new paint alone has to bring about new thumbnails.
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
    // The drag ends two heights of the handle above its start, and a smaller y lies higher on the
    // screen.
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
    // Zooming in shrinks the reference resolution: fewer units across the same window make every
    // control larger.
    EXPECT_TRUE(Soon([&] { return ScaleManager::ReferenceResolution().x < reference.x; }));
    screen->Resize(1280, 800);
    Open("VirtualDisplayView");
    Screenshot("display-small");
    screen->PressKey("Ctrl+-");
    // The width was noted before the window was resized, so the resizing must not alter it either.
    EXPECT_TRUE(Soon([&] { return Approximately(ScaleManager::ReferenceResolution().x, reference.x); }));
}

}  // namespace
}  // namespace corvane
