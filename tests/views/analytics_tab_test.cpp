/*
 * Publishes made-up metrics to the state and reads the charts of the analytics tab back as fill
 * values, texts and colors. The fixture puts the tab into a menu, initializes and activates it; a
 * test then publishes figures, often changes them and publishes again. Charts animate, so values
 * are compared after a simulated second unless the movement itself is tested.
 */
#include "views/analytics/analytics_tab.h"

#include "state/orin_redux.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class AnalyticsTabTest : public UiTest {
protected:
    AnalyticsTabTest() {
        VehicleSettings other = MakeVehicle("other");
        // A brand whose single vehicle has no metrics, to show that such a brand is not listed.
        other.Brand = "Orvell";
        UseDomains({MakeDomain("domain", {MakeVehicle("coupe"), MakeVehicle("van"), other})});
        menu.Attach(tab);
        tab.Initialize();
        tab.Activate();
    }

    // Replaces all metrics in the state with the current figures and lets the charts finish
    // moving.
    void Publish() {
        actions.RequestSetAllMetrics(figures);
        Advance(1s);
    }

    void Click(const std::string& button) {
        tab.Find<Button>(button).Click();
        Advance(1s);
    }

    bool IsShown(const std::string& path) { return tab.Find(path).IsActiveInHierarchy(); }
    std::string Text(const std::string& path) { return tab.Find<Label>(path).Text(); }

    std::vector<float> Fills(const std::string& list) {
        std::vector<float> fills;
        // The cast is unchecked, so the path must name a list that holds nothing but chart bars;
        // pie slices count as such.
        for (const Control* bar : tab.Find(list).Children()) fills.push_back(static_cast<const ChartBar*>(bar)->Fill());
        return fills;
    }

    const DateTime today = Clock::LocalNow().Date();
    MetricsState figures{
        .Initialized = true,
        .AverageUsageDuration = 90'061,
        .SessionsLastWeek = {{today.AddDays(-1), 5400}, {today, 2700}},
        .SelectedVehicleModels = {{"coupe", 87.5}, {"van", 12.5}},
        .SelectedVehicleColors = {{"coupe",
                                   {{"base", {{"red", 50}, {"blue", 25}, {"white", 25}}}, {"sport", {{"blue", 100}}}}}},
        .SelectedVehicleRims = {{"coupe", {{"base", {{"rims-b", 100}}}}}},
    };
    ControlList menu;
    AnalyticsTab tab;
};

TEST_F(AnalyticsTabTest, ShowsTheOverviewOnceLoadedAndListsOnlyVehiclesWithMetrics) {
    EXPECT_TRUE(IsShown("loadingText"));
    EXPECT_FALSE(IsShown("generalAnalyticsButton"));

    Publish();
    EXPECT_FALSE(IsShown("loadingText"));
    EXPECT_EQ(Text("usageDurationDisplay"), "01:01:01");
    // Sessions are drawn relative to the longest one: 5400 seconds fill the bar and 2700 fill half
    // of it.
    EXPECT_THAT(Fills("sessionsLastWeekChart/bars"), ElementsAre(1, 0.5));
    EXPECT_EQ(Text("sessionsLastWeekChart/bars0/valueText"), "1h 30m");
    EXPECT_EQ(tab.Find<ChartBar>("sessionsLastWeekChart/bars0").GetColor(), SessionsChartBar::NormalColor);
    // The second bar is today's, which is the highlighted one.
    EXPECT_EQ(tab.Find<ChartBar>("sessionsLastWeekChart/bars1").GetColor(), SessionsChartBar::HighlightedColor);
    EXPECT_EQ(Text("selectedVehicleChart/bars1/valueText"), "12.5%");
    tab.Find<Toggle>("Halden/visibilityToggle").Click();
    EXPECT_TRUE(IsShown("coupe"));
    // A share in the overview is not enough to be listed: van has its 12.5 % there but no figures
    // of its own.
    EXPECT_FALSE(IsShown("van"));
    EXPECT_FALSE(IsShown("Orvell"));
}

TEST_F(AnalyticsTabTest, ThePieFillsSliceAfterSliceAndFollowsTheVariant) {
    Publish();
    tab.Find<Button>("coupe").Click();
    // Early in the animation the first slice is on its way to 0.5 and the others still wait at 0.
    Advance(0.12s);
    EXPECT_THAT(Fills("exteriorColorsChart/bars"), ElementsAre(FloatNear(0.25, 0.15), 0, 0));
    Advance(1s);
    EXPECT_THAT(Fills("exteriorColorsChart/bars"), ElementsAre(0.5, 0.25, 0.25));
    // The third slice starts where the first two end, at 0.5 + 0.25.
    EXPECT_EQ(tab.Find<VehicleExteriorColorPieChartSlice>("exteriorColorsChart/bars2").Offset(), 0.75);
    EXPECT_EQ(tab.Find("circles").Alpha(), 1);

    // Index 1 is the sport variant: blue alone fills the pie, and the rims chart is left without
    // bars.
    tab.Find<Toggle>("modelVariantToggles1").Click();
    Advance(1s);
    EXPECT_THAT(Fills("exteriorColorsChart/bars"), ElementsAre(1));
    EXPECT_EQ(tab.Find<ChartBar>("exteriorColorsChart/bars0").GetColor(), (Color{0, 0, 1}));
    EXPECT_THAT(Fills("rimsChart/bars"), testing::IsEmpty());
}

TEST_F(AnalyticsTabTest, AnUpdateMovesShownChartsToTheNewValuesAndLeavesNoOldName) {
    Publish();
    // No vehicle has the id "unknown", so its bar gets a value but no name. That bar showed coupe
    // before, whose name must not stay behind.
    figures.SelectedVehicleModels = {{"unknown", 75}, {"coupe", 25}};
    Publish();
    EXPECT_THAT(Fills("selectedVehicleChart/bars"), ElementsAre(0.75, 0.25));
    EXPECT_EQ(Text("selectedVehicleChart/bars0/nameText"), "");

    tab.Find<Button>("coupe").Click();
    // Three frames instead of a second, so that the next figures arrive soon after the charts were
    // opened.
    Frames(3);
    figures.SelectedVehicleColors = {{"coupe", {{"base", {{"unknown", 75}, {"red", 25}}}}}};
    figures.SelectedVehicleRims = {{"coupe", {{"base", {{"unknown", 100}}}}}};
    Publish();
    EXPECT_THAT(Fills("exteriorColorsChart/bars"), ElementsAre(0.75, 0.25));
    EXPECT_THAT(Fills("exteriorColorBars"), ElementsAre(0.75, 0.25));
    // The joined text is empty only if both names are.
    EXPECT_EQ(Text("exteriorColorBars0/nameText") + Text("rimsChart/localizedNameText"), "");
}

TEST_F(AnalyticsTabTest, HiddenChartsAreEmptyAndReturnWithTheLatestFigures) {
    Publish();
    // Hides first the tab itself and then the menu around it; the charts must react to both.
    for (Control* hidden : std::initializer_list<Control*>{&tab, &menu}) {
        hidden->SetActive(false);
        // The share differs between the rounds, so the second cannot pass with a value left from
        // the first.
        figures.SelectedVehicleModels = {{"van", hidden == &tab ? 50.0f : 25.0f}};
        Publish();
        EXPECT_THAT(Fills("selectedVehicleChart/bars"), testing::Each(0));

        hidden->SetActive(true);
        Advance(1s);
        EXPECT_THAT(Fills("selectedVehicleChart/bars"), ElementsAre(figures.SelectedVehicleModels[0].Value / 100));
    }
}

TEST_F(AnalyticsTabTest, FallsBackToTheOverviewWhenTheVehicleLosesItsMetricsOrAllAreLoadedAnew) {
    // With the first state coupe loses its metrics while the tab stays loaded; with the second
    // nothing is loaded any more.
    for (const MetricsState& next : {MetricsState{.Initialized = true}, MetricsState()}) {
        Publish();
        Click("coupe");
        EXPECT_EQ(Text("vehicleNameText"), "Halden Vehicle coupe");
        EXPECT_FALSE(IsShown("generalAnalyticsBookmark"));

        actions.RequestSetAllMetrics(next);
        Frames();
        // Coupe has metrics again after this, yet the tab must stay on the overview and not jump
        // back to the vehicle.
        Publish();
        EXPECT_TRUE(IsShown("generalAnalyticsBookmark"));
        EXPECT_FALSE(IsShown("vehicleAnalyticsBookmark"));
        EXPECT_FALSE(tab.Find<TabGroupItemButton>("coupe").IsActive());
    }
}

}  // namespace
}  // namespace corvane
