/*
 * Feeds the metrics with operator actions, touches and prepared files, then checks both the lines
 * written to disk and the figures computed from them. Helpers run frames after each request so
 * that it takes effect before the next one. Start brings the metrics up with their load done,
 * whereas Launch leaves the load pending for AwaitLoad, which lets tests act in between. Starting
 * again within a test shows that the figures can be rebuilt from the files alone.
 */
#include <sstream>

#include "diagnostics/metrics_fixture.h"
#include "engine/input/input.h"
#include "engine/text/format.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Keeps the given order, so that comparing the text checks the sorting along with the values.
std::string Text(const std::vector<KeyFloatValue>& shares) {
    std::string text;
    for (const auto& share : shares) text += Format("{0}{1} {2}", text.empty() ? "" : ", ", share.Key, share.Value);
    return text;
}

class AppMetricsTest : public MetricsTest {
protected:
    static const MetricsState& Figures() { return State().MetricsState; }

    // The context's stored lines, without their times.
    static std::vector<std::string> Stored(const std::string& context) {
        auto paths = MetricFiles{AppMetrics::MetricsDirectoryPath(), context}.List();
        // Gives the lines a fixed order whatever order the files are listed in.
        std::ranges::sort(paths);
        std::vector<std::string> lines;
        for (const auto& path : paths) {
            std::istringstream file(ContentOf(path));
            // The time takes 20 characters: "2025;01;01;10:00:00;VehicleModel;coupe; " leaves
            // "VehicleModel;coupe; ". A shorter line would make substr throw.
            for (std::string line; std::getline(file, line);) lines.push_back(line.substr(20));
        }
        return lines;
    }

    void Choose(void (IActionMap::*request)(const NullableString&), const std::string& id) {
        (actions.*request)(id);
        Frames();
    }

    // The vehicle goes first and the variant follows in a later frame. An empty variant leaves
    // just the vehicle's id in the stored key, "van" instead of "coupe/sport".
    void ChooseVehicle(const std::string& id, const std::string& variant = "base") {
        Choose(&IActionMap::RequestSetActiveVehicle, id);
        Choose(&IActionMap::RequestSetActiveVehicleModelVariant, variant);
    }

    void ChooseColor(const std::string& id) { Choose(&IActionMap::RequestSetVehicleExteriorColor, id); }

    // Works on a copy of the coupe's triggers, extended by two for the interior, and sends the
    // whole list with the one trigger active. An id that is not in the list would switch all of
    // them off.
    void ActivateTrigger(const std::string& id) {
        auto triggers = Coupe().AvailableTriggers;
        triggers.push_back(
            {.Id = "leather", .GroupIndex = 30, .IconIndex = 10, .TriggerType = TriggerInfo::Type::Cycle});
        triggers.push_back({.Id = "wood", .GroupIndex = 31, .IconIndex = 10, .TriggerType = TriggerInfo::Type::Cycle});
        for (auto& trigger : triggers) trigger.Active = trigger.Id == id;
        actions.RequestSetAvailableHeroTriggers(triggers);
        Frames();
    }

    void Touch() {
        Input::TouchDown(0, {});
        Frames();
        Input::TouchUp(0);
        Frames();
    }
};

TEST(MetricSharesTest, AreWholeAndAddUpToAHundred) {
    // In the first case 3 of 6 is 50 and each 1 of 6 rounds to 17, which makes 101, so one share
    // drops to 16. In the third, three times 33 makes 99 and one share gains the missing 1.
    // Sorting comes after this correction, as b leads with 34. With nothing counted, the shares
    // stay 0 and no longer add up to 100.
    const std::pair<MetricsCollection::Counts, std::string> cases[] = {
        {{{"a", 3}, {"b", 1}, {"c", 1}, {"d", 1}}, "a 50, b 17, d 17, c 16"},
        {{{"a", 5}, {"b", 3}, {"c", 0}}, "a 62, b 38, c 0"},
        {{{"a", 1}, {"b", 1}, {"c", 1}}, "b 34, a 33, c 33"},
        {{{"a", 0}, {"b", 0}}, "a 0, b 0"},
    };
    for (const auto& [counts, shares] : cases)
        EXPECT_EQ(Text(MetricsUpdater::CalculateRoundedPercentage(counts)), shares);
}

TEST_F(AppMetricsTest, EveryKindOfChoiceIsStoredAndCountsTheSameAfterARestart) {
    Start();
    Choose(&IActionMap::RequestSetActiveBackgroundMusicId, "drive");
    Choose(&IActionMap::RequestSetActiveSkybox, "dusk");
    Choose(&IActionMap::RequestSetActiveGround, "stage");
    Choose(&IActionMap::RequestSetActiveGround, "");
    Choose(&IActionMap::RequestSetActiveVirtualDisplay, "poster");
    ChooseVehicle("coupe", "sport");
    // Of these colours red alone leaves a line, and of the triggers below rims-a and door leave
    // none.
    for (const char* color : {"white", "red", "unknown"}) ChooseColor(color);
    for (const char* trigger : {"rims-a", "door", "rims-b", "leather", "wood"}) ActivateTrigger(trigger);
    ChooseVehicle("other", "");
    ChooseVehicle("van", "");
    ChooseColor("blue");

    EXPECT_THAT(Stored("App"),
                ElementsAre("AppLaunch;appLaunch; ", "BackgroundMusic;drive; ", "EnvironmentSkybox;dusk; ",
                            "EnvironmentGround;stage; ", "EnvironmentVirtualDisplay;poster; "));
    EXPECT_THAT(
        Stored("Domain one"),
        ElementsAre("VehicleModel;coupe; ", "VehicleColor;coupe/sport;red", "VehicleRims;coupe/sport;rims-b",
                    "VehicleInteriorConfiguration;coupe/sport;leather", "VehicleInteriorModification;coupe/sport;wood",
                    "VehicleModel;van; ", "VehicleColor;van;blue"));
    EXPECT_THAT(Stored("Domain two"), ElementsAre("VehicleModel;other; "));

    // The second pass restarts on the files of the first. That adds one launch but no choice, so
    // all the shares have to stay the same.
    for (const int launches : {1, 2}) {
        if (launches == 2) Start();
        EXPECT_EQ(Figures().AppStartCount, launches);
        EXPECT_EQ(Text(Figures().SelectedBackgroundMusic), "drive 100, calm 0");
        EXPECT_EQ(Text(Figures().SelectedSkybox), "dusk 100, studio 0");
        EXPECT_EQ(Text(Figures().SelectedGround) + Text(Figures().SelectedVirtualDisplay), "stage 100poster 100");
        // Three models chosen once each share 34, 33 and 33, with the largest in front.
        EXPECT_EQ(Figures().SelectedVehicleModels.back().Value, 33);
        ASSERT_EQ(Figures().SelectedVehicleRims.size(), 1u);
        EXPECT_EQ(Text(Figures().SelectedVehicleRims[0].KeyValueData.at(1).KeyValueData), "rims-b 100, rims-a 0");
        const auto& van = Figures().SelectedVehicleColors.at(1).KeyValueData.at(0);
        EXPECT_EQ(van.Key, "van");
        EXPECT_THAT(Text(van.KeyValueData), testing::StartsWith("blue 100"));
    }
}

TEST_F(AppMetricsTest, WhatTheScreensaverAndTheThumbnailsChooseIsNotCounted) {
    Start();
    Choose(&IActionMap::RequestSetActiveSkybox, "studio");
    actions.RequestSetIsUpdatingReflectionThumbnails(true);
    // Ends on the sky that was active before, so the state is unchanged once the flag is cleared.
    for (const char* sky : {"dusk", "studio"}) Choose(&IActionMap::RequestSetActiveSkybox, sky);
    actions.RequestSetIsUpdatingReflectionThumbnails(false);

    actions.RequestSetScreensaverModeEnabled(true);
    ChooseVehicle("coupe", "sport");
    ChooseColor("red");
    for (const char* trigger : {"rims-a", "rims-b"}) ActivateTrigger(trigger);
    actions.RequestSetScreensaverModeEnabled(false);
    // Already active since the screensaver turned it on, so this is no change and stores nothing.
    // White differs from the red set before and is stored, although the vehicle it belongs to
    // never was.
    ActivateTrigger("rims-b");
    ChooseColor("white");

    EXPECT_THAT(Stored("App"), ElementsAre("AppLaunch;appLaunch; ", "EnvironmentSkybox;studio; "));
    EXPECT_THAT(Stored("Domain one"), ElementsAre("VehicleColor;coupe/sport;white"));
}

TEST_F(AppMetricsTest, TheOperatorsShowThatTheScreensaverBringsBackIsNoNewChoice) {
    Start();
    ChooseVehicle("coupe", "sport");
    ChooseColor("red");
    for (const char* trigger : {"rims-a", "rims-b"}) ActivateTrigger(trigger);

    actions.RequestSetScreensaverModeEnabled(true);
    ChooseVehicle("van");
    ChooseColor("blue");
    ChooseVehicle("coupe", "sport");
    actions.RequestSetScreensaverModeEnabled(false);
    // The operator had already chosen this colour and these rims before the screensaver went to
    // the van and back, so neither gets a second line.
    ChooseColor("red");
    ActivateTrigger("rims-b");

    EXPECT_THAT(Stored("Domain one"),
                ElementsAre("VehicleModel;coupe; ", "VehicleColor;coupe/sport;red", "VehicleRims;coupe/sport;rims-b"));
}

TEST_F(AppMetricsTest, ASessionEndsAtTheLastTouchAtAPauseAndAtQuitting) {
    Start();
    Advance(25s);
    Touch();
    // Long enough without a touch to end the first session, which is stored with its end at the
    // touch before and without these 200 s. The next touch opens a new one.
    Advance(200s);
    Touch();
    Advance(50s);
    device->Application().PauseChanged.Emit(true);
    // The hour lies between two sessions and counts for neither: one ends with the pause after 50
    // s, the other runs for 7 s from the touch that follows.
    time.Advance(1h);
    device->Application().PauseChanged.Emit(false);
    Touch();
    Advance(7s);
    device->Application().Quitting.Emit();

    using testing::MatchesRegex;
    EXPECT_THAT(Stored("App"),
                ElementsAre("AppLaunch;appLaunch; ", MatchesRegex("Session;session;30\\.[0-9]{2}"),
                            MatchesRegex("Session;session;50\\.0[0-9]"), MatchesRegex("Session;session;7\\.0[0-9]")));
    // About 30.3, 50 and 7 s, divided by three sessions.
    EXPECT_NEAR(Figures().AverageUsageDuration, 29.1, 0.2);
}

TEST_F(AppMetricsTest, SessionsFallIntoTheLastSevenDaysAndTwelveMonthsAndBadOnesAreSkipped) {
    time.SetUtcNow(DateTime(2025, 3, 31, 12).ToUniversalTime());
    // The values are mostly powers of two, so each sum tells which sessions went into it.
    std::string lines = SessionLine({2024, 4, 29}, "1") + SessionLine({2024, 4, 30}, "2") +
                        SessionLine({2025, 3, 24, 23}, "4") + SessionLine({2025, 3, 25}, "8") +
                        SessionLine({2025, 3, 31, 9}, "16") + SessionLine({2025, 4, 1}, "29");
    // Neither numbers that are not finite or far too large nor text that does not parse may reach
    // the sums.
    for (const char* bad : {"nan", "inf", "1e99", "1,5", ""}) lines += SessionLine({2025, 3, 31}, bad);
    Store(lines);
    Start();

    const auto seconds = [](const auto& usages) {
        std::vector<float> values;
        for (const auto& usage : usages) values.push_back(usage.Value);
        return values;
    };
    // The week runs from 25 to 31 March by calendar day, so the session at 23:00 on the 24th is
    // left out.
    EXPECT_THAT(seconds(Figures().SessionsLastWeek), ElementsAre(8, 0, 0, 0, 0, 0, 16));
    // Eleven months back from 31 March is 30 April, as April has no 31st. The session of that day
    // counts, the one of the 29th does not. March adds up 4 + 8 + 16 = 28.
    EXPECT_THAT(seconds(Figures().SessionsLastYear), ElementsAre(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28));
    // Takes in the sessions outside both charts, even the one dated tomorrow: 1 + 2 + 4 + 8 + 16 +
    // 29 = 60, over six. The five skipped ones are not in the divisor.
    EXPECT_EQ(Figures().AverageUsageDuration, 10);
    EXPECT_EQ(log.Count("Skipped a session"), 5);

    time.Advance(48h);
    metrics->AddMetric(MetricType::Session, "App", "session", "5");
    EXPECT_THAT(seconds(Figures().SessionsLastWeek), ElementsAre(0, 0, 0, 0, 0, 16, 5));
    EXPECT_THAT(seconds(Figures().SessionsLastYear), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 5));
}

TEST_F(AppMetricsTest, EntriesWaitForTheLoadAndOnlyTheLaunchOutlastsAChangeOfDomains) {
    Launch();
    ChooseVehicle("other");
    // Drops the waiting choice of "other" but not the launch. The unknown id is logged and does
    // not keep "one" from being set.
    actions.RequestSetDomains({"one", "unknown"});
    Frames();
    ChooseVehicle("coupe");
    EXPECT_THAT(Stored(""), IsEmpty());

    AwaitLoad();
    EXPECT_THAT(Stored(""), ElementsAre("AppLaunch;appLaunch; ", "VehicleModel;coupe; "));
    EXPECT_TRUE(log.Contains("Unable to find domain with id: unknown"));
}

TEST_F(AppMetricsTest, EachSettingOfTheDomainsStartsAfreshEvenWithTheSameIdsAndNothingElseDoes) {
    Start();
    log.Clear();
    ChooseVehicle("coupe");
    ChooseColor("red");
    // Leaves time for a load that the choices might have set off by mistake.
    Advance(2 * AppMetrics::LoadDelay);
    EXPECT_EQ(log.Count("Initializing metrics."), 0);
    EXPECT_TRUE(Figures().Initialized);

    // Inside this loop the counter hides the fixture's clock of the same name.
    for (int time = 1; time <= 2; ++time) {
        actions.RequestSetDomains({"one", "two"});
        Frames();
        EXPECT_EQ(log.Count("Initializing metrics."), time);
        EXPECT_FALSE(Figures().Initialized);
    }
    AwaitLoad();
    // The choice made before the domains were set again is read back from its file.
    EXPECT_EQ(Figures().SelectedVehicleModels.at(0).Value, 100);
}

TEST_F(AppMetricsTest, ClearingEmptiesFilesAndFiguresEvenWhileALoadIsUnderWayButKeepsWhatWaitsForIt) {
    for (const bool isLoading : {true, false}) {
        // Dated now, so the 60 s would show up in the last week if the clearing missed them.
        Store(SessionLine(Clock::LocalNow(), "60") + "2025;01;01;10:00:00;VehicleModel;coupe; \n");
        Launch();
        if (isLoading) {
            while (Clock::FrameTime() < AppMetrics::LoadDelay) Frames();
        } else {
            AwaitLoad();
        }
        metrics->ClearAllMetrics();
        // Gives a load that was under way time to finish, so that figures it had already read
        // would reappear here if they were not discarded.
        Advance(2 * AppMetrics::LoadDelay);

        // A load under way has yet to store this launch, which outlasts the clearing.
        const auto launches =
            isLoading ? std::vector<std::string>{"AppLaunch;appLaunch; "} : std::vector<std::string>{};
        EXPECT_EQ(Stored(""), launches);
        EXPECT_EQ(Figures().AppStartCount, static_cast<int>(launches.size()));
        EXPECT_TRUE(Figures().Initialized);
        EXPECT_EQ(Figures().AverageUsageDuration, 0);
        EXPECT_THAT(Figures().SessionsLastWeek, testing::Each(Field(&DateTimeValue::Value, 0)));
        ChooseVehicle(isLoading ? "van" : "other");
        // The stored coupe would take half the share if it were still counted.
        EXPECT_EQ(Figures().SelectedVehicleModels.at(0).Value, 100);
    }
}

}  // namespace
}  // namespace corvane
