/*
 * Checks the two overlays that explain a vehicle: its description, and the pages of its active
 * triggers' texts. The tests change the active vehicle, its variant or its triggers through
 * actions, wait until the fades are over, and judge by transparency which overlay and which part
 * is visible. Both overlays exist side by side from the start and react to the same state, so
 * showing one has to go with hiding the other.
 */
#include "ui/overlays/trigger_info_text_overlay.h"
#include "ui/overlays/vehicle_general_info_text_overlay.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

// The coupé has a description for each variant, and the van has none.
class InfoTextOverlaysTest : public UiTest {
protected:
    InfoTextOverlaysTest() {
        auto coupe = MakeVehicle("coupe");
        coupe.GeneralInfoEnabled = true;
        coupe.GeneralInfos = {{.LocalizedDescriptionKey = "Tabs/Help", .AvailableInModelVariants = {"sport"}},
                              {.LocalizedDescriptionKey = "Tabs/Settings"}};
        UseDomains({MakeDomain("halden", {coupe, MakeVehicle("van")})});
    }

    // Longer than the fades and page turns, so that the checks see the state at rest.
    void Settle() { Advance(Seconds(1.2)); }

    void Show(const std::string& vehicle) {
        actions.RequestSetActiveVehicle(vehicle);
        Settle();
    }

    // Of the triggers A to E, each of which has its letter as its text; E has none.
    void Activate(std::string_view letters) {
        std::vector<TriggerInfo> triggers;
        for (const std::string id : {"A", "B", "C", "D", "E"}) {
            // E is the trigger without a text, so it must not get a page even when active.
            triggers.push_back({.Id = id, .Active = letters.find(id) != letters.npos, .InfoText = id == "E" ? "" : id});
        }
        actions.RequestSetAvailableHeroTriggers(triggers);
        Settle();
    }

    void Swipe(float distance) {
        auto& detector = triggerTexts.Find<HorizontalSwipeDetector>("horizontalSwipeDetector");
        detector.Press({});
        // The first, short move begins the drag and the second carries it to its end.
        for (const float share : {0.1f, 1.0f}) detector.Move({.Position = {share * distance, 0}});
        detector.Release({.Position = {distance, 0}});
    }

    // The text and the lit marker, as "B1".
    std::string Page() {
        // The marker counts from zero, so "B1" is B on the second page. Reading both together
        // shows when they disagree.
        return triggerTexts.Find<Label>("contentText").Text() +
               std::to_string(triggerTexts.Find<TriggerInfoTextBox>("textBox").MarkedPage());
    }

    static bool IsSeen(Control& overlay, std::string_view part = "backgroundCanvasGroup") {
        // Exactly 1: a part that is still fading does not count as seen.
        return overlay.Find(part).Alpha() == 1;
    }

    VehicleGeneralInfoTextOverlay description;
    TriggerInfoTextOverlay triggerTexts;
};

TEST_F(InfoTextOverlaysTest, AVehicleShowsEitherItsDescriptionOrItsTriggersTexts) {
    Show("coupe");
    Activate("A");
    // The coupé also has an active trigger with a text, but its description wins. It starts
    // minimised, with only the button to maximise it visible.
    EXPECT_TRUE(IsSeen(description, "maximizeButton"));
    EXPECT_FALSE(IsSeen(triggerTexts));
    actions.RequestSetActiveVehicleModelVariant("sport");
    Settle();
    description.Find<Button>("maximizeButton").Click();
    Settle();
    EXPECT_TRUE(IsSeen(description, "mainCanvasGroup"));
    EXPECT_EQ(description.Find<Label>("localizedContentText").Text(), "Help");

    Show("van");
    Activate("A");
    EXPECT_FALSE(IsSeen(description));
    EXPECT_TRUE(IsSeen(triggerTexts, "mainCanvasGroup"));
    Activate("E");
    EXPECT_FALSE(IsSeen(triggerTexts));

    actions.RequestSetUiDisplayInfoTextOverlay(false);
    Frames();
    EXPECT_FALSE(description.IsActiveSelf());
}

TEST_F(InfoTextOverlaysTest, AFadeThatInterruptsMaximisingLeavesAPanelThatCanBeDraggedWithinItsRoom) {
    Show("coupe");
    description.Find<Button>("maximizeButton").Click();
    // A single frame, so the change of vehicle breaks into the maximising while it has barely
    // begun. The panel must still come back fully maximised, without its button.
    Frames();
    Show("van");
    Show("coupe");
    EXPECT_TRUE(IsSeen(description, "mainCanvasGroup"));
    EXPECT_EQ(description.Find("maximizeButton").Alpha(), 0);

    description.SetRoom(500, 2);
    auto& handle = description.Find<TouchGesturesDetector>("touchGesturesDetector");
    const float before = description.PreferredHeight();
    handle.Press({});
    handle.Move({.Position = {0, 20}});
    // The drag begins at 20, so y = 120 is 100 further, and the scale of 2 passed to SetRoom makes
    // that 50 of height. The far moves stop at the room of 500 and at the minimum height.
    for (const auto [y, height] : {std::pair{120.f, before + 50}, {5000, 500}, {-5000, description.MinHeight}}) {
        handle.Move({.Position = {0, y}});
        EXPECT_EQ(description.PreferredHeight(), height);
    }
}

TEST_F(InfoTextOverlaysTest, TurnsToATriggerThatComesAndStaysWhenAnotherGoes) {
    Show("van");
    // A trigger that comes is turned to: C, then B, then D. When A goes, B stays and only its
    // index falls from 1 to 0. When the shown D goes, the last remaining page, C1, takes its
    // place.
    const std::pair<const char*, const char*> steps[] = {{"A", "A0"},   {"AC", "C1"}, {"ABC", "B1"}, {"BC", "B0"},
                                                         {"BCD", "D2"}, {"BC", "C1"}, {"C", "C0"}};
    for (const auto& [active, page] : steps) {
        Activate(active);
        EXPECT_EQ(Page(), page) << active;
    }
    // With one page left there is nothing to turn to.
    EXPECT_FALSE(triggerTexts.Find("nextButton").IsActiveSelf());
}

TEST_F(InfoTextOverlaysTest, PagesRoundAndTextAndMarkerAgreeHoweverQuickly) {
    Show("van");
    Activate("ABC");
    // The page before was C, the last one, so the next page is the first again.
    triggerTexts.Find<Button>("nextButton").Click();
    Settle();
    EXPECT_EQ(Page(), "A0");

    triggerTexts.Find<Button>("nextButton").Click();
    // Turns back while the first turn is still moving. The text and the marker must both end at A.
    Frames(3);
    triggerTexts.Find<Button>("previousButton").Click();
    Settle();
    EXPECT_EQ(Page(), "A0");

    Swipe(300);
    Frames(3);
    Swipe(300);
    // The two long swipes lead backwards from A over C to B. This one is too short to complete and
    // must leave the page where it is.
    Swipe(-50);
    Settle();
    EXPECT_EQ(Page(), "B1");
    EXPECT_TRUE(IsSeen(triggerTexts, "page") && IsSeen(triggerTexts, "swipedPage"));
}

}  // namespace
}  // namespace corvane
