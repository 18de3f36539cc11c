/*
 * Checks the status panel that a headset shows in front of its wearer: its texts, how long they
 * stay, their contrast and where the panel goes. The tests report a status straight to the
 * overlay, step the clock and read the visible texts back through the device's "read" command. The
 * placement tests move the simulated head, or turn the camera by hand, and compare the panel's
 * position with the expected one.
 */
#include <cmath>
#include <set>

#include "apps/application_fixture.h"
#include "apps/headset/headset_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/canvas/canvas_text.h"
#include "headset/tracking/tracked_head.h"
#include "platform/device/simulator/headset/simulated_headset.h"
#include "presentation/status/spatial_overlay_controller.h"
#include "state/actions/localization_state_actions.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Starts a headset for each test and lets half a second pass before the first status is reported.
class StatusOverlayTest : public ApplicationTest {
protected:
    StatusOverlayTest() {
        Start(BuildHeadsetScene);
        Advance(0.5s);
    }

    // Static, so that the reports in a table of cases can call it without capturing the test.
    static SpatialOverlayController& Overlay() {
        return *Scene::Current().Root().GetComponentInChildren<SpatialOverlayController>();
    }

    // The frame after the dispatch lets the texts change before they are read.
    void Speak(const VeloraLocale& locale) {
        OrinRedux::Dispatch(LocalizationStateActions::SetActiveLocale(locale));
        Frames();
    }

    // Lets time pass first, half a second by default; 0s reads what is shown now.
    std::vector<std::string> Read(Seconds after = 0.5s) {
        Advance(after);
        return app->Device().Commands().Execute({{"command", "read"}})["texts"];
    }

    const std::vector<VeloraLocale>& Locales() { return app->Settings().LocalizationSettings.Locales; }
};

TEST_F(StatusOverlayTest, EveryStatusCanBeReadInEveryLanguageAndOnlyOutcomesGoAway) {
    struct Case {
        std::function<void()> Report;
        bool Stays;
    };
    // The order matters, because each check expects a single line. Within each kind of status,
    // those that stay come before those that go away, so the last one of a kind leaves the panel
    // empty for the next kind.
    std::vector<Case> cases{{[] { Overlay().OnSyncProgress(0.01f); }, true},
                            {[] { Overlay().OnSyncStatus(AssetSyncStatus::Failed); }, true},
                            {[] { Overlay().OnSyncProgress(1); }, false}};
    using Phase = CalibrationPhase;
    for (const Phase phase :
         {Phase::ManualRequired, Phase::Scanning, Phase::Starting, Phase::Success, Phase::Failure}) {
        cases.push_back({[=] { Overlay().OnCalibrationStatusChanged(phase); }, phase == Phase::ManualRequired});
    }
    // Statuses 1 to 7 stay and 8 to 11 go away; 40 is the progress.
    for (int status = 1; status <= 11; ++status) {
        cases.push_back({[=] { Overlay().OnFirmwareState({FirmwareUpdateStatus(status), 40}); }, status < 8});
    }
    // Statuses 1 to 3 stay, 4 and 5 go away.
    for (int status = 1; status <= 5; ++status) {
        cases.push_back({[=] { Overlay().OnAppUpdateStatusChanged(UpdateStatus(status)); }, status < 4});
    }

    for (const auto& [report, stays] : cases) {
        report();
        Advance(0.5s);
        std::set<std::string> translations;
        for (const VeloraLocale& locale : Locales()) {
            Speak(locale);
            const auto texts = Read(0s);
            // A brace would be a placeholder left unfilled, a slash a text key shown in place of
            // its translation.
            ASSERT_THAT(texts, ElementsAre(testing::Not(testing::ContainsRegex("[{/]"))));
            translations.insert(texts[0]);
        }
        // A set drops duplicates, so five entries mean that no language repeats the text of
        // another.
        EXPECT_THAT(translations, SizeIs(5));
        EXPECT_THAT(Read(5s), SizeIs(stays ? 1 : 0)) << *translations.begin();
    }
}

TEST_F(StatusOverlayTest, ALaterStatusReplacesTheTextAndItsDelay) {
    Overlay().OnSyncProgress(1);
    Advance(4s);
    // Arrives 4 seconds into the delay of the finished sync. The read 3 seconds later, 7 after the
    // first report, would miss the line if the old delay still ran. 0.994 shows as 99.
    Overlay().OnSyncProgress(0.994f);
    Overlay().OnFirmwareState({FirmwareUpdateStatus::Verifying, 40});
    EXPECT_THAT(Read(3s), ElementsAre(HasSubstr("99"), HasSubstr("40")));
    // Progress 0 removes the sync line and leaves the firmware's.
    Overlay().OnSyncProgress(0);
    EXPECT_THAT(Read(), SizeIs(1));
}

// As the eye weighs a colour, from 0 for black to 1 for white.
float Luminance(Color color) {
    // Undoes the sRGB curve, since the weights below apply to linear light. They add up to 1,
    // which gives white its 1.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

TEST_F(StatusOverlayTest, TheRoomsSurfacesAreListedAsMeshingNamesThemAndEachLineStandsOutFromWhatIsBehindIt) {
    const std::vector<std::string> lines{
        "Spawned meshes: 4 / 200", "<color=#0000FF>Floor: 12.00 m²</color>", "<color=#808080>Wall: 3.50 m²</color>",
        "<color=#FFEB04>Screen: 0.75 m²</color>", "<color=#000000>Table: 1.25 m²</color>"};
    std::string text = lines[0];
    for (std::size_t line = 1; line < lines.size(); ++line) text += "\n" + lines[line];
    Overlay().OnSpatialMeshingChanged(text);
    ASSERT_EQ(Read(), lines);

    SceneObject& legend = *Overlay().Object().Find("SpatialMeshing");
    const Color card = legend.GetComponent<CanvasImage>()->Color;
    for (SceneObject* line : legend.Children()) {
        const std::string& shown = line->GetComponentInChildren<CanvasText>()->Text;
        // Skips the seven characters of "<color=" and takes the next seven, such as "#0000FF". A
        // line without a tag is white.
        const Color letters = shown.starts_with("<color=") ? *Color::FromHex(shown.substr(7, 7)) : Color::White();
        const Color chip = line->GetComponent<CanvasImage>()->Color;
        // A line without a visible chip of its own is read against the card.
        const float behind = Luminance(chip.A > 0 ? chip : card), ink = Luminance(letters);
        // The contrast ratio of WCAG, from 1 for equal colours to 21 for black on white. Black
        // letters need a background above 0.15, as (0.15 + 0.05) / 0.05 is exactly 4.
        EXPECT_GT((std::max(behind, ink) + 0.05f) / (std::min(behind, ink) + 0.05f), 4) << shown;
    }
}

TEST_F(StatusOverlayTest, ThePanelStaysWhileItCanBeReadAndOtherwiseComesBack) {
    struct Move {
        Vector3 Step;
        float Turn;
        bool ComesBack;
    };
    // Pairs enclose each limit: a turn between 40 and 60 degrees, a step back between 1.7 and 1.9,
    // forward between 0.3 and 0.5, down between 0.25 and 0.35.
    const Move moves[] = {{{0, 0, 0}, 40, false},   {{0, 0, 0}, 60, true},     {{0, 0, 0}, 180, true},
                          {{0, 0, -1.7}, 0, false}, {{0, 0, -1.9}, 0, true},   {{0, 0, 0.3}, 0, false},
                          {{0, 0, 0.5}, 0, true},   {{0, -0.25, 0}, 0, false}, {{0, -0.35, 0}, 0, true}};
    SimulatedTracking& tracking = app->Device().HeadsetSimulator().Tracking();
    const Vector3 eye(0, 1.7, 0);
    for (const auto& [step, turn, comesBack] : moves) {
        // Every move starts from the same eye point, with 0.4 seconds for the panel to settle in
        // front of it.
        tracking.MoveHead({eye});
        Frames();
        Overlay().OnCalibrationStatusChanged(CalibrationPhase::Success);
        Advance(0.4s);
        tracking.MoveHead({eye + step, turn});
        Advance(1.4s);

        // A panel that comes back is expected 1.2 ahead of the moved head, otherwise 1.2 ahead of
        // where the head was.
        const Vector3 ahead = AngleAxis(comesBack ? turn : 0, Directions::Up) * Directions::Forward;
        const Vector3 expected = eye + (comesBack ? step : Vector3(0)) + ahead * 1.2f;
        EXPECT_LT(glm::distance(Overlay().Transform().Position(), expected), 0.01f) << step.y << step.z << turn;
        EXPECT_GT(glm::dot(Overlay().Transform().Forward(), ahead), 0.99f);
    }
}

// Tracking that points the head exactly up or down leaves no way in front of the wearer to bring the panel to.
TEST_F(StatusOverlayTest, ThePanelStaysWhileTheWearerLooksStraightUpOrDown) {
    const Vector3 eye(0, 1.7, 0);
    app->Device().HeadsetSimulator().Tracking().MoveHead({eye});
    Frames();
    Overlay().OnCalibrationStatusChanged(CalibrationPhase::Success);
    Advance(0.4s);
    SceneObject& head = Camera::Main()->Object();
    // Tracking would otherwise replace the rotation that is set by hand below.
    head.GetComponent<TrackedHead>()->SetEnabled(false);
    for (const float pitch : {90.f, -90.f}) {
        head.Transform().SetRotation(FromEuler({pitch, 0, 0}));
        Advance(1.4s);
        EXPECT_LT(glm::distance(Overlay().Transform().Position(), eye + Directions::Forward * 1.2f), 0.01f) << pitch;
    }
}

}  // namespace
}  // namespace corvane
