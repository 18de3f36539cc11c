/*
 * The application runs with its real screen and its metrics files, and the tests operate it by
 * clicks and by actions. What they do passes through the store into files in the metrics folder,
 * and after a restart from there into the charts. Each step waits for a text, a state or a stored
 * line before the next, since none of these appears at once.
 */
#include "core/services/service_locator.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/shell/scale_manager.h"

namespace corvane {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class AnalyticsScreenTest : public OperatorScreenTest {
protected:
    void OpenAnalytics() {
        screen->Click("AnalyticsTabToggle");
        screen->WaitFor("generalAnalyticsBookmark");
    }

    // The toggle opens the group that holds the vehicle, so a second call in the same run would
    // close it again.
    void OpenSolen() {
        screen->Click("AnalyticsTab/Halvane/visibilityToggle");
        screen->Click("AnalyticsTab/solen");
        screen->WaitForText("Halvane Solen", "vehicleAnalyticsBookmark");
    }

    void ScreenshotCharts(const std::string& name) {
        // Gives the charts a second to settle before the picture is taken.
        screen->Run(1s);
        Screenshot(name);
    }

    std::string StoredLines() const {
        std::string lines;
        // The order of the files is unspecified, so search the result for single lines and not for
        // a sequence across files.
        for (const auto& file : std::filesystem::directory_iterator(metrics)) lines += ContentOf(file);
        return lines;
    }

    const std::filesystem::path metrics = floor.Control() / "persistent/Metrics";
};

TEST_F(AnalyticsScreenTest, ChoicesReappearAfterARestartUntilTheyAreDeleted) {
    Start();
    OpenAnalytics();
    screen->WaitForText("--:--:--", "usageDurationDisplay");
    auto& actions = ServiceLocator::Get<IActionMap>();
    actions.RequestSetActiveVehicle("solen");
    screen->WaitForText("Solen\n100%", "selectedVehicleChart");
    // The colour is stored under vehicle and variant, as "solen/comfort", so the variant has to be
    // set before the colour is requested.
    ASSERT_TRUE(
        screen->WaitUntil([] { return OrinRedux::State().VehicleState.ActiveVehicleModelVariantId == "comfort"; }));
    screen->Run(0.5s);
    actions.RequestSetVehicleExteriorColor("poppy-red");
    actions.RequestSetActiveSkybox("gallery");
    // The skybox is requested last, and the restart below waits until it has reached a file.
    ASSERT_TRUE(screen->WaitUntil([&] { return StoredLines().find("gallery") != std::string::npos; }));

    // Ends the first run, which is what writes its session with a duration.
    Start();
    // An event without a value is stored with a space in its place, so the skybox line reads like
    // 2025;01;31;09:05:07;EnvironmentSkybox;gallery; and a space.
    for (const std::string event :
         {"AppLaunch;appLaunch; ", "Session;session;[0-9]+\\.[0-9]{2}", "VehicleModel;solen; ",
          "VehicleColor;solen/comfort;poppy-red", "EnvironmentSkybox;gallery; "}) {
        EXPECT_THAT(StoredLines(), ContainsRegex("[0-9]{4};[0-9]{2};[0-9]{2};[0-9:]{8};" + event + "\n"));
    }
    OpenAnalytics();
    // The dashes have given way to a time below ten minutes, the length of the first session.
    screen->WaitForText("00:0", "usageDurationDisplay");
    screen->WaitForText("0h ", "sessionsLastWeekChart");
    screen->WaitForText("0h ", "sessionsLastYearChart");
    OpenSolen();
    screen->WaitForText("100%", "exteriorColorsChart");
    EXPECT_THAT(screen->TextOf("exteriorColorsChart"), ContainsRegex("Poppy[^\n]*\n100%"));

    // Looked up again, because the reference taken above belongs to the application that the
    // restart ended.
    ServiceLocator::Get<IActionMap>().RequestClearAllMetrics();
    // The open page has to follow the deletion without being opened again.
    EXPECT_TRUE(
        screen->WaitUntil([&] { return screen->TextOf("exteriorColorsChart").find("100%") == std::string::npos; }));
    ScreenshotCharts("analytics-vehicle-empty");
    screen->Click("generalAnalyticsButton");
    screen->WaitForText("--:--:--", "usageDurationDisplay");
    ScreenshotCharts("analytics-empty");
    EXPECT_EQ(StoredLines(), "");
}

TEST_F(AnalyticsScreenTest, TheSampleMetricsFillTheCharts) {
    // The files must be there before the start, which reads them. The quotes keep a path with
    // spaces in one piece.
    ASSERT_EQ(std::system(Format("'{0}' '{1}'", SourceFolder() / "scripts/sample-metrics", metrics).c_str()), 0);
    Start();
    OpenAnalytics();
    OpenSolen();
    EXPECT_GT(OrinRedux::State().MetricsState.SelectedVehicleModels.back().Value, 0);
    for (const auto& vehicle : OrinRedux::State().MetricsState.SelectedVehicleColors) {
        for (const auto& variant : vehicle.KeyValueData)
            EXPECT_GT(variant.KeyValueData.front().Value, 0) << variant.Key;
    }

    ScreenshotCharts("analytics-vehicle");
    screen->Click("generalAnalyticsButton");
    ScreenshotCharts("analytics");

    // The least room, and the longest names.
    screen->Resize(1920, 1200);
    ServiceLocator::Get<ScaleManager>().IncreaseUi();
    const auto& locales = OrinRedux::State().LocalizationState.AvailableLocales;
    // German has to be among the available locales, as the result of the search is dereferenced
    // directly.
    ServiceLocator::Get<IActionMap>().RequestSetLocale(
        *std::ranges::find(locales, VeloraLocaleType::DE, &VeloraLocale::LocaleType));
    ScreenshotCharts("analytics-zoomed");
    // The vehicle's group is still open from OpenSolen, so it is not toggled here.
    screen->Click("AnalyticsTab/solen");
    ScreenshotCharts("analytics-vehicle-zoomed");
}

}  // namespace
}  // namespace corvane
