/*
 * Drives the whole shell by clicks and simulated time, and checks which tab is shown, which toggle
 * is lit and where full screen puts the tabs. The shell tests get their tabs from a small factory,
 * so that hiding one named view can empty a tab. The zoom tests work on the stored reference
 * resolution instead, which ScaleManager steps and GlobalCanvasScaler turns into a factor. The
 * last test builds a triggers tab by hand to read the order of its groups.
 */
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "ui/shell/scale_manager.h"
#include "ui/shell/ui_controller.h"
#include "ui/tabs/triggers_tab.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class PlainView final : public View {
public:
    explicit PlainView(std::string localizedName) : View(std::move(localizedName)) {}
};

// Four tabs of the authored ones, the last of them hidden. The settings tab has two groups.
class ShellTest : public UiTest {
protected:
    // The factory handed to the controller; a name that the table lacks gives null.
    static std::unique_ptr<Tab> CreateTab(std::string_view name) {
        const auto category = [](const std::string& view, const char* key) {
            return ViewCategoryData{"Tabs/Info", "", false, {ViewOf<PlainView>(view, "", key)}};
        };
        const std::map<std::string_view, std::vector<ViewCategoryData>> tabs{
            {"ColorsTab", {category("Paint", "Tabs/Colors")}},
            {"SettingsTab", {category("Audio", "Tabs/Settings"), category("Light", "Tabs/Help")}},
            {"InfoTab", {category("Logs", "Tabs/Info")}},
            {"DebugTab", {category("Debug", "Tabs/Debug")}},
        };
        return tabs.contains(name) ? std::make_unique<ViewsTab>("Tabs/Info", tabs.at(name)) : nullptr;
    }

    // The tabs that are shown and the toggles that are lit.
    std::string Current() {
        // The order is fixed, so "ColorsTab*" means one shown tab with its own toggle lit. A
        // second shown tab or a stray star would change the text.
        std::string names;
        for (const std::string name : {"ColorsTab", "SettingsTab", "InfoTab", "DebugTab"}) {
            if (shell.Find<Tab>(name).IsActiveSelf()) names += name;
            if (shell.Find<Toggle>(name + "Toggle").IsOn()) names += "*";
        }
        return names;
    }

    // The pause comes before the click, so the first click is also set apart from whatever the
    // test did last.
    void ClickLogo(int times, Seconds pause = 0.2s) {
        for (int i = 0; i < times; ++i) {
            Advance(pause);
            shell.Find<Button>("toggleHiddenTabsButton").Click();
        }
    }

    UIController shell{nullptr, "shell", CreateTab, true};
};

TEST_F(ShellTest, LeavesATabThatLosesItsLastViewAndSkipsAViewThatIsHidden) {
    EXPECT_EQ(Current(), "ColorsTab*");
    // Paint is the one view of ColorsTab, so hiding it empties the tab and the shell moves on to
    // the next.
    shell.Find<View>("Paint").SetViewVisibility(false);
    EXPECT_EQ(Current(), "SettingsTab*");
    EXPECT_FALSE(shell.Find("ColorsTabToggle").IsInteractable());
    EXPECT_TRUE(shell.Find<View>("Audio").IsActive());

    shell.Find<Button>("LightButton").Click();
    shell.Find<Toggle>("InfoTabToggle").Click();
    // A click on the toggle that is already lit must neither switch it off nor leave its tab.
    shell.Find<Toggle>("InfoTabToggle").Click();
    EXPECT_EQ(Current(), "InfoTab*");
    shell.Find<Toggle>("SettingsTabToggle").Click();
    EXPECT_TRUE(shell.Find<View>("Light").IsActive());

    // Light was the chosen view of SettingsTab, so Audio has to take over. With one group left, no
    // divider is wanted.
    shell.Find<View>("Light").SetViewVisibility(false);
    EXPECT_TRUE(shell.Find<View>("Audio").IsActive());
    EXPECT_TRUE(shell.Find<TabGroupItemButton>("AudioButton").IsActive());
    EXPECT_FALSE(shell.Find("LightButton").IsActiveInHierarchy());
    EXPECT_FALSE(shell.Find<ViewsGroup>("SettingsTab/groups0").IsDividerActive());

    shell.Find<View>("Audio").SetActiveItemsAmount(3);
    EXPECT_EQ(shell.Find<Label>("AudioButton/badge").Text(), "3");
}

TEST_F(ShellTest, ThreeQuickClicksRevealTheHiddenTabAndThreeMoreHideIt) {
    // Clicks 0.6 s apart are too slow to count as three quick ones. The second that follows keeps
    // the last of them out of the next series.
    ClickLogo(4, 0.6s);
    EXPECT_FALSE(shell.Find("DebugTabToggle").IsActiveSelf());
    Advance(1s);
    // The third click reveals DebugTab; the fourth starts a new series and must not hide it again.
    ClickLogo(4);
    EXPECT_EQ(Current(), "DebugTab*");
    EXPECT_FALSE(shell.Find("minimizeButton").IsActiveSelf());

    // Without Paint, ColorsTab cannot be the tab to return to once DebugTab goes.
    shell.Find<View>("Paint").SetViewVisibility(false);
    // Together with the fourth click above, these two make the next three.
    ClickLogo(2);
    EXPECT_EQ(Current(), "SettingsTab*");
    EXPECT_FALSE(shell.Find("DebugTabToggle").IsActiveSelf());
}

TEST_F(ShellTest, ATabThatComesUpDuringFullScreenIsPlacedLikeAllOthers) {
    shell.Find<Button>("minimizeButton").Click();
    Advance(0.6s);
    EXPECT_EQ(shell.OffsetMin(), UIController::HiddenUiOffsetMin);
    // Current() names no DebugTab afterwards: in full screen, clicks on the logo do not bring it
    // up.
    ClickLogo(3);
    shell.Find<View>("Paint").SetViewVisibility(false);
    EXPECT_EQ(Current(), "SettingsTab*");
    // SettingsTab became current while the UI was slid away, so it must have the slid-out position
    // 1 as well. Current() still lists it because it asks for the tab's own flag, whereas the
    // check below asks for the whole hierarchy.
    EXPECT_EQ(shell.Find<Tab>("SettingsTab").Slide(), 1);
    EXPECT_FALSE(shell.Find("SettingsTab").IsActiveInHierarchy());

    shell.Find<Button>("maximizeButton").Click();
    Advance(0.6s);
    EXPECT_EQ(shell.OffsetMin(), UIController::ShownUiOffsetMin);
    EXPECT_EQ(shell.Find<Tab>("ColorsTab").Slide(), 0);
    EXPECT_TRUE(shell.Find("SettingsTab").IsActiveInHierarchy());
}

TEST_F(ShellTest, QuittingAsksFirst) {
    shell.Find<Button>("quitButton").Click();
    EXPECT_EQ(OpenDialog(), "Dialog/Description/Quit");
    EXPECT_FALSE(device->Application().IsQuitRequested());
    AcceptDialog();
    EXPECT_TRUE(device->Application().IsQuitRequested());
}

using ZoomTest = UiTest;

TEST_F(ZoomTest, StepsWithinItsLimitsAndIgnoresAnUnusableStoredValue) {
    ScaleManager zoom;
    GlobalCanvasScaler scaler{nullptr, "scaler"};
    // From 1920 one step up reaches the limit of 1728; the second has no effect.
    for (int i = 0; i < 2; ++i) zoom.IncreaseUi();
    EXPECT_NEAR(scaler.ScaleFactor(), 1920 / 1728.0, 1e-4);
    // Six steps lead from 1728 to the other limit, 3240.6 by 1822.84, and the remaining two have
    // no effect.
    for (int i = 0; i < 8; ++i) zoom.DecreaseUi();
    EXPECT_NEAR(ScaleManager::ReferenceResolution().y, 1822.84, 0.01);

    // One bad component spoils the whole stored size: the default of 1920 by 1080 applies, which
    // gives a factor of 1.
    for (const float bad : {0.0f, -5.0f, NAN, INFINITY}) {
        Tessel::SetVector2(PreferenceKeyConstants::UIScale, {1920, bad});
        EXPECT_EQ(scaler.ScaleFactor(), 1) << bad;
    }
    scaler.SetWindowSize({1280, 800});
    // 1280 / 1920 is 0.6667 and 800 / 1080 is 0.7407. The factor is their geometric mean, 0.7027,
    // so width and height weigh the same.
    EXPECT_NEAR(scaler.ScaleFactor(), 0.7027, 1e-4);
}

TEST_F(ZoomTest, EveryStepComesBackExactlyFromEitherLimit) {
    ScaleManager zoom;
    const std::vector<Vector2> steps{{1728, 972},          {1920, 1080},         {2133.33f, 1200},
                                     {2370.37f, 1333.33f}, {2633.74f, 1481.48f}, {2926.38f, 1646.09f},
                                     {3240.6f, 1822.84f}};
    for (int lap = 0; lap < 2; ++lap) {
        // Both laps start at 1920, so the limit is reached with steps to spare.
        for (int i = 0; i < 3; ++i) zoom.IncreaseUi();
        for (const auto& expected : steps) {
            const auto size = ScaleManager::ReferenceResolution();
            EXPECT_NEAR(size.x, expected.x, 0.01) << lap;
            EXPECT_NEAR(size.y, expected.y, 0.01) << lap;
            // The default has to come back bit for bit, not just nearly, or rounding errors could
            // pile up over many steps.
            if (expected.x == 1920) EXPECT_EQ(size, ScaleManager::DefaultScaleReferenceResolution) << lap;
            zoom.DecreaseUi();
        }
        EXPECT_EQ(ScaleManager::ReferenceResolution().x, ScaleManager::MaxXResolution);
        // From 3240.6 the five steps are 2926.38, 2633.74, 2370.37, 2133.33 and 1920.
        for (int i = 0; i < 5; ++i) zoom.IncreaseUi();
        EXPECT_EQ(ScaleManager::ReferenceResolution(), ScaleManager::DefaultScaleReferenceResolution) << lap;
    }
    // A size left between the steps joins the nearest one.
    Tessel::SetVector2(PreferenceKeyConstants::UIScale, {1913.54f, 1076.37f});
    // 1913.54 counts as 1920, so this goes to 2133.33 and the next step returns to exactly 1920.
    zoom.DecreaseUi();
    zoom.IncreaseUi();
    EXPECT_EQ(ScaleManager::ReferenceResolution(), ScaleManager::DefaultScaleReferenceResolution);
}

using TriggersTabTest = UiTest;

TEST_F(TriggersTabTest, TheDomainOrdersTheGroups) {
    auto base = MakeBaseDomain();
    // The entry "Color" places the category keyed "Tabs/Colors". "Tabs/Info" is not listed and
    // therefore comes last, although it is created first.
    base.TriggerGroupsOrder = {"Help", "Color"};
    UseDomains({MakeDomain("domain", {}, base)});
    std::vector<ViewCategoryData> categories;
    for (const auto* key : {"Tabs/Info", "Tabs/Colors", "Tabs/Help"}) {
        categories.push_back({key, "", false, {ViewOf<PlainView>("View", "", key)}});
    }
    TriggersTab tab("Tabs/Triggers", categories);
    tab.Initialize();

    std::vector<std::string> order;
    for (const auto& group : tab.Find<ItemList<ViewsGroup>>("groups").Items())
        order.push_back(group.LocalizedCategoryName());
    EXPECT_THAT(order, ElementsAre("Tabs/Help", "Tabs/Colors", "Tabs/Info"));
}

}  // namespace
}  // namespace corvane
