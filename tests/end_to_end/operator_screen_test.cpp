// The operator screen of the running application, used with real clicks and keys.

#include "ui/shell/operator_screen.h"

#include "apps/bare_package.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/text/format.h"
#include "model/settings/content_settings.h"
#include "platform/http/scripted_server.h"
#include "state/orin_redux.h"
#include "support/files.h"
#include "support/traced_saves.h"
#include "ui/feedback/dialog_box_controller.h"
#include "ui/gestures/touch_gestures_detector.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using ServiceLocator::Get;
using testing::HasSubstr;
using testing::Not;

// Positions in the language dropdown, counted from zero, as Choose takes them. The option1 that a
// later test clicks is therefore English.
constexpr int German = 0;
constexpr int English = 1;

// Read anew at each call instead of being kept in a variable, so a check after a click or a
// relaunch sees the state of that moment.
const VehicleState& Vehicle() {
    return OrinRedux::State().VehicleState;
}

// The braces build the whole list from the iterator and an empty end iterator. Callers delete and
// add files in this folder while they loop, which is only predictable over a finished list.
std::vector<fs::path> Archives(ShowFloor& floor) {
    return {fs::directory_iterator(floor.Control() / "sdcard/Download"), {}};
}

class BareOperatorScreenTest : public OperatorScreenTest {
protected:
    BareOperatorScreenTest() : OperatorScreenTest(Content::None) {}
};

// The wait for 100% comes before the look at the recorded lines, because by then the download
// message must have passed.
TEST_F(OperatorScreenTest, TheLoadingScreenFollowsADownloadToItsEndAndFades) {
    // The archives move from the tablet to a content service, and marker files ask for them.
    std::map<std::string, std::string> archives;
    // The content is read before the file goes. An archive named cars.zip would leave an empty
    // cars.txt behind, and the map keeps its bytes under cars.zip for the server.
    for (const auto& file : Archives(floor)) {
        archives[file.filename()] = ContentOf(file);
        fs::remove(file);
        PutFile(fs::path(file).replace_extension(".txt"), "");
    }
    // Only the last part of the path picks the archive, and a name that is not in the map makes
    // at() throw. A HEAD request gets the reply built for the full archive with the body cut off,
    // so its headers are those of the download. The map is declared before the server and so
    // outlives it.
    const ScriptedServer service([&](const ScriptedRequest& request) {
        const auto& archive = archives.at(fs::path(request.Path).filename());
        const auto reply = ScriptedReply::Of(200, archive, "ETag: \"1\"\r\n");
        return request.Method == "HEAD" ? reply.WithoutLast(archive.size()) : reply;
    });
    // The address is known only once the server exists, and the package must name it before the
    // application is launched.
    PatchPackageFile(floor.Control(), "settings/services.json", {{"contentServiceUrl", service.Url()}});

    Launch();
    std::string lines;
    // Records the text at every change, since a short-lived message could be replaced between two
    // looks at the screen. The lines are simply joined, which is enough for the substring check
    // below.
    Get<OperatorScreen>()
        .Canvas()
        .Find("loadingTextfield")
        .PropertyChanged()
        .Subscribe(Engine::Current().Lifetime(),
                   [&](const PropertyBase* line) { lines += std::get<Json>(line->ForLayout()).dump(); });
    Screenshot("loading");
    screen->WaitForText("Loading the content... 100%", "loadingTextfield");
    EXPECT_THAT(lines, HasSubstr("Downloading updates"));
    screen->WaitUntilGone("LoadingScreen");
    screen->WaitForText("Safety first", "DialogBox");
    screen->WaitForText("Halvane", "vehicleScrollView");
}

TEST_F(OperatorScreenTest, SaysThatThereIsNoContent) {
    for (const auto& archive : Archives(floor)) fs::remove(archive);
    Launch();
    screen->WaitUntilGone("LoadingScreen");
    screen->WaitForText("No content found", "DialogBox");
    // Without an accept button the dialog is closed through its background. The click goes in at a
    // twentieth of the width, beside the box and not on it.
    EXPECT_FALSE(screen->IsShown("DialogBox/acceptButton"));
    screen->ClickAt("DialogBox/backgroundButton", {0.05f, 0.5f});
    EXPECT_FALSE(screen->IsShown("DialogBox"));
    Screenshot("no-content");
}

// A start with nothing new on a card that is full: the tablet deletes its cached catalogues, cannot cache the one it
// loads, and shows its vehicle all the same. A synchronisation that does fail is told once the loading screen is gone.
TEST_F(OperatorScreenTest, AFullCardStillShowsTheVehicleAndAFailedSynchronisationIsTold) {
    // Shared by both runs: the first reaches this state by a click, the second must reach it
    // without one.
    const auto isSpawned = [] { return Vehicle().VehicleSpawningState == SpawnableAnimationState::Spawned; };
    // This run has to spawn the vehicle before it stops, so that the next launch has a chosen
    // vehicle to bring back.
    Start();
    screen->Click("solen/toggle");
    ASSERT_TRUE(Soon(isSpawned));
    Stop();

    const fs::path persistent = floor.Control() / "persistent";
    {
        // The log lines that follow the deletion take up the room that it gave back.
        const auto card = SmallDisk::TakingOver(persistent, 0);
        card->Fill();
        // Fills the catalogue folder as well as the card, so that the write expected to fail is
        // the one named in the log check below.
        const FullFolder catalogs(persistent / "Catalogs");
        Launch();
        screen->WaitUntilGone("LoadingScreen");
        EXPECT_TRUE(Soon(isSpawned));
        EXPECT_TRUE(log.Contains("Loaded a catalog that cannot be cached: Cannot write '" +
                                 (persistent / "Catalogs").string()));
        // The usual safety dialog, not an error: a catalogue that cannot be cached is written to
        // the log and is not put before the operator.
        screen->WaitForText("Safety first", "DialogBox");
        // The application stops inside the block, before the full folder and the small disk go out
        // of scope, so the next launch begins without them.
        Stop();
    }

    // The package's catalogue, which the import copies to the host, no longer matches its hash.
    PutFile(floor.Control() / "package/CorvaneAssets" / AssetBundleFileRegister().CatalogNames.front(),
            std::string(64, '0'));
    Launch();
    screen->WaitUntilGone("LoadingScreen");
    screen->WaitForText("The content could not be loaded", "DialogBox");
}

TEST_F(OperatorScreenTest, PicksVehiclesAndVariantsAtEveryZoomAndKeepsTheZoom) {
    Start();
    // One step up, then six down, which ends five below the start. Each step must change the
    // width, so none of them may run into a zoom limit. With no vehicle chosen at first, steps 0,
    // 2, 4 and 6 choose solen and steps 1, 3 and 5 clear it again.
    for (int step = 0; step < 7; ++step) {
        const float widthBefore = screen->BoundsOf("primaryPanel").z;
        screen->PressKey(step == 0 ? "Ctrl++" : "Ctrl+-");
        EXPECT_NE(screen->BoundsOf("primaryPanel").z, widthBefore);

        const bool wasActive = Vehicle().ActiveVehicleId == "solen";
        screen->Click("solen/toggle");
        ASSERT_EQ(Vehicle().ActiveVehicleId, wasActive ? "" : "solen");
        // The logo stands in the tab only while no vehicle is chosen, so it shows after the click
        // that cleared one.
        EXPECT_EQ(screen->IsShown("VehicleTab/logo"), wasActive);
        if (wasActive) continue;
        screen->Click("prestige/toggle");
        EXPECT_EQ(Vehicle().ActiveVehicleModelVariantId, "prestige");
    }
    // The last zoom is well away from the one at the start, so a run that forgot it would give a
    // different width.
    const float width = screen->BoundsOf("primaryPanel").z;
    Launch();
    EXPECT_FLOAT_EQ(screen->BoundsOf("primaryPanel").z, width);
}

TEST_F(OperatorScreenTest, FortyBrandsAreDraggedThroughAFewGroups) {
    auto domains = LoadJson(floor.Control() / "package/settings/domains.json");
    auto& vehicles = domains["domains"][0]["availableVehicles"];
    // Adds Brand 00 to Brand 36, which makes forty with the three of the package. Two digits keep
    // the order by name the same as the order by number. Each copy gets its own id, car0 to car36,
    // since the toggles are found by it.
    for (int i = 0; i < 37; ++i) {
        auto copy = vehicles[0];
        copy.update({{"vehicleId", Format("car{0}", i)}, {"brand", Format("Brand {0:D2}", i)}});
        vehicles.push_back(copy);
    }
    PatchPackageFile(floor.Control(), "settings/domains.json", domains);
    Start();

    // Points are fractions of the view with y counted from the top, so each drag pulls the list up
    // by nine tenths of its height.
    for (int i = 0; i < 3; ++i) screen->Drag("vehicleScrollView", {0.5f, 0.95f}, {0.5f, 0.05f});
    screen->WaitFor("ZEVR");
    EXPECT_FALSE(screen->IsShown("Brand 00"));
    screen->Click("Brand 36/visibilityToggle");
    screen->Click("car36/toggle");
    EXPECT_EQ(Vehicle().ActiveVehicleId, "car36");
    // The w of the bounds is the height. A view 660 high would need 660 / 66 = 10 groups and may
    // pool 12, far fewer than the forty brands, so groups must be reused while scrolling.
    const auto visibleGroups = std::ceil(screen->BoundsOf("vehicleScrollView").w / 66);
    EXPECT_LE(Get<OperatorScreen>().Canvas().Find<LoopScrollViewBase>("vehicleScrollView").PoolSize(),
              visibleGroups + 2);
}

TEST_F(OperatorScreenTest, TheFootOfTheSettingsShowsTheImeiThatTheTabletWasProvisionedWith) {
    Start();
    screen->Click("SettingsTabToggle");
    // The line break in the expected ending makes the IMEI a line of its own, and the last one.
    EXPECT_THAT(screen->TextOf("applicationVersion"), testing::EndsWith("\nIMEI: 358006012345679"));
}

TEST_F(OperatorScreenTest, MinimisingGivesTheViewerTheScreen) {
    Start();
    // Bounds are x, y, width and height. Here 570 + 1350 reaches the right edge at 1920;
    // minimised, 50 + 1870 does so too, and the height grows from 709 to 1080.
    EXPECT_EQ(screen->BoundsOf("centerContainer"), Vector4(570, 0, 1350, 709));
    screen->Click("minimizeButton");
    screen->WaitUntilGone("menuContainer");
    EXPECT_EQ(screen->BoundsOf("centerContainer"), Vector4(50, 0, 1870, 1080));
    Screenshot("minimised");
    screen->Click("maximizeButton");
    // Waits for the exact bounds, as the panel may take several frames to come back.
    EXPECT_TRUE(screen->WaitUntil([&] { return screen->BoundsOf("centerContainer") == Vector4(570, 0, 1350, 709); }));
    screen->Click("solen/toggle");
    EXPECT_EQ(Vehicle().ActiveVehicleId, "solen");
}

TEST_F(BareOperatorScreenTest, ThreeQuickClicksRevealTheHiddenTab) {
    Start();
    // Two clicks are too few, and the pause ends their series. Without it the first of the next
    // three could count as the third.
    screen->Click("toggleHiddenTabsButton", 2);
    screen->Run(0.6s);
    EXPECT_FALSE(screen->IsShown("DebugTabToggle"));
    screen->Click("toggleHiddenTabsButton", 3);
    EXPECT_TRUE(screen->IsShown("DebugTabToggle"));
    EXPECT_TRUE(screen->IsShown("DebugTab/DebugView"));
    // The same gesture hides the tab again while it is open, so the screen has to fall back to the
    // vehicle tab.
    screen->Click("toggleHiddenTabsButton", 3);
    EXPECT_FALSE(screen->IsShown("DebugTabToggle"));
    EXPECT_TRUE(screen->IsShown("VehicleTab"));
}

TEST_F(OperatorScreenTest, ALanguageRelabelsEverythingAndReachesTheHeadsets) {
    Start();
    const auto first = ConnectHeadset(1);
    const auto second = ConnectHeadset(2);
    screen->WaitForText("#11", "clients0");
    screen->WaitForText("#12", "clients1");
    screen->Click("solen/toggle");

    // English comes last because the quit dialog below is expected in English.
    for (const auto& [language, code, heading] : {std::tuple{German, "de", "Fahrzeuge"}, {English, "en", "Vehicles"}}) {
        screen->Choose("languageDropdown", language);
        screen->WaitForText(heading, "primaryPanel");
        const auto stored = language == German ? "Locale=DE" : "Locale=EN";
        // Looks in the second headset's own file and waits, since the change has to travel there
        // and be written.
        EXPECT_TRUE(screen->WaitUntil(
            [&] { return ContentOf(floor.Headset(2) / "persistent/config.ini").find(stored) != std::string::npos; }));
        // The larger size comes last, so the rest of the test runs at 1920 by 1080.
        for (const auto [width, height] : {std::pair{1280, 800}, {1920, 1080}}) {
            screen->Resize(width, height);
            Screenshot(Format("vehicles-{0}-{1}", code, width));
        }
    }

    screen->Click("quitButton");
    screen->WaitForText("Quit the application?", "DialogBox");
    // The key changes the language while the dialog is open, so text that is already on the screen
    // must be translated too.
    screen->PressKey("L");
    screen->WaitForText("Quitter l’application", "DialogBox");
    Screenshot("dialog-fr");
    screen->Click("DialogBox/denyButton");

    // The first headset leaves, so the second moves up to clients0 and the entry that disappears
    // is clients1. The missing #11 shows that the right one was dropped.
    first->Terminate();
    screen->WaitUntilGone("clients1");
    EXPECT_TRUE(
        screen->WaitUntil([&] { return screen->TextOf("clientStatusDisplay").find("#11") == std::string::npos; }));
}

TEST_F(BareOperatorScreenTest, ToastsAndTheValueDialogTakeClicks) {
    Start();
    // Set before the first toast appears, so that none hides by itself while the test still needs
    // it.
    app->Settings().ToastSettings.AutoHideDelay = 600s;
    app->Device().Network().Wifi = false;
    screen->WaitForText("disconnected", "toastController");
    Get<IToasts>().ShowToastLocalized(ToastType::Warning, "Toasts/System/LowBattery");
    screen->Click("languageDropdown");
    Screenshot("toasts");
    screen->Click("option1");
    screen->Click("toasts1/closeButton");
    screen->WaitUntilGone("toasts1");
    EXPECT_TRUE(screen->IsShown("toasts0"));

    float accepted = 0;
    // Starts at 1.7 with steps of 0.05, so two clicks give 1.8, shown as 180cm. Adding floats is
    // not exact, hence the tolerance on the accepted value.
    Get<DialogBoxController>().ShowDialogBoxValue("Dialog/Safety/Header", "Dialog/Description/Quit",
                                                  "Dialog/Buttons/Deny", "Dialog/Buttons/Accept", 1.7f, 1, 2.2f, 0.05f,
                                                  nullptr, [&](float value) { accepted = value; });
    screen->Click("increaseButton", 2);
    EXPECT_EQ(screen->TextOf("valueText"), "180cm");
    Screenshot("dialog-with-value");
    screen->Click("acceptButton");
    EXPECT_NEAR(accepted, 1.8f, 1e-5f);
    EXPECT_FALSE(screen->IsShown("DialogBoxWithValue"));
}

TEST_F(BareOperatorScreenTest, OutsideTextIsShownLetterForLetterAndFetchesNothing) {
    // Every address on this server answers 404. It is there to record requests, and the test ends
    // by checking that there were none.
    const ScriptedServer trap({ScriptedReply::Of(404)});
    // Holds both a tag and a placeholder, so the text would change if it were read as markup or
    // formatted a second time.
    const auto hostile = "<img src=\"" + trap.Url("/x") + "\">{1}";
    PatchPackageFile(floor.Headset(), "version.json", {{"tag", hostile}});
    PutFile(floor.Control() / "package/texts/Generic/test.json", R"({"Test/Rich": {"en": "<b>Version</b> {0}"}})");
    Start();
    screen->Click("SettingsTabToggle");
    screen->Click("HeadsetsViewButton");
    const auto headset = floor.StartHeadset();
    screen->WaitForText("Version 1.0.0-" + hostile, "HeadsetsView");

    // The same as the argument of a text that has tags of its own.
    LocalizedTextReference label(nullptr, "version");
    label.SetLayout("Label");
    label.SetLocalizationKeyWithFormatting("Test/Rich", hostile);
    Get<OperatorScreen>().OverlayLayer().Attach(label);
    // Gives the label time to lay out its text and to send a request, if it were going to, before
    // the trap is read.
    screen->Run(0.5s);
    // The bold tags of the text itself are gone because they count as markup, while those in the
    // argument stay as letters.
    EXPECT_EQ(screen->TextOf("version"), "Version " + hostile);
    EXPECT_THAT(trap.Requests(), testing::IsEmpty());
}

TEST_F(BareOperatorScreenTest, FingersAndTheMouseDragAndPinch) {
    Start();
    TouchGesturesDetector detector(nullptr, "probe");
    detector.SetLayout("TouchGesturesDetector");
    Get<OperatorScreen>().OverlayLayer().Attach(detector);
    Vector2 pressed{0};
    Vector2 dragged{0};
    float pinched = 0;
    detector.OnPointerDown.Subscribe(detector.Lifetime(),
                                     [&](const auto& pointer) { pressed = pointer.ViewportPoint; });
    detector.OnDragCompleted.Subscribe(detector.Lifetime(), [&](Vector2 distance) { dragged = distance; });
    // Adds up the spreads, since one pinch can be reported in several parts. The other two
    // handlers keep the latest value.
    detector.OnPinchDetected.Subscribe(detector.Lifetime(), [&](float spread) { pinched += spread; });

    screen->Drag("probe", {0.25f, 0.75f}, {0.5f, 0.5f});
    screen->TurnWheel("probe", 2);
    // The drag starts at 0.75 from the top, but the pointer's point counts y from the bottom,
    // which gives 0.25. A quarter of 1920 by 1080 is 480 by 270, and the limits below leave room
    // for the way lost before a touch counts as a drag. Upward is positive.
    EXPECT_LT(glm::distance(pressed, {0.25f, 0.25f}), 0.01f);
    EXPECT_GT(dragged.x, 400);
    EXPECT_GT(dragged.y, 220);
    EXPECT_EQ(pinched, 2 * TouchGesturesDetector::PinchPerWheelNotch);

    // Clears what the wheel added, or the sum below would include it.
    pinched = 0;
    screen->Pinch("probe", 200, 800);
    // The fingers go from 200 to 800 apart, which is 600, and a total from 490 to 610 passes.
    EXPECT_NEAR(pinched, 550, 60) << "all but the way that makes a touch a drag";
}

}  // namespace
}  // namespace corvane
