// Every tab, view and dialog of the running operator screen, in every language, at the largest, the default and the
// smallest zoom, with a few headsets and with many: no text is cut or lies over another, and nothing that takes a
// finger is smaller than one.

#include <QQuickItem>
#include <QQuickWindow>

#include "core/context/corvane_application_context.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "driver/layout_inspector.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/text/format.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "support/files.h"
#include "ui/feedback/dialog_box_controller.h"
#include "ui/quick/operator_window.h"
#include "ui/shell/scale_manager.h"

namespace corvane {
namespace {

using ServiceLocator::Get;

struct Zoom {
    const char* Name;
    int Step;
};

constexpr std::array Zooms{Zoom{"largest", ScaleManager::LargestStep}, Zoom{"default", 0},
                           Zoom{"smallest", ScaleManager::SmallestStep}};
constexpr std::array HeadsetCounts{2, 16};
// Enough to see the worst of them without filling the disk.
constexpr std::size_t PicturesKept = 12;

// A dialog as the application shows it: header, description and the buttons' texts.
struct Question {
    const char* Header;
    const char* Description;
    const char* Deny;
    const char* Accept;
};

const std::vector<Question> Questions{
    {"Dialog/Header/Quit", "Dialog/Description/Quit", "Dialog/Buttons/Deny", "Dialog/Buttons/Accept"},
    {"Dialog/Safety/Header", "Dialog/Safety/Description", "Dialog/Buttons/Okay", ""},
    {"Dialog/RemoveHeadset/Header", "Dialog/RemoveHeadset/Description", "Dialog/Buttons/Deny", "Dialog/Buttons/Accept"},
    {"Dialog/VehiclePositionReset/Header", "Dialog/VehiclePositionReset/Description", "Dialog/Buttons/Deny",
     "Dialog/Buttons/Accept"},
    {"Dialog/DeleteAnalytics/Header", "Dialog/DeleteAnalytics/Description", "Dialog/Buttons/Deny",
     "Dialog/Buttons/Accept"},
    {"Dialog/NoDomainsAvailable/Header", "Dialog/NoDomainsAvailable/Description", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/FactoryReset/Description", "Dialog/Buttons/Deny", "Dialog/Buttons/Accept"},
    {"Dialog/Header/Quit", "Dialog/Description/RequiresRestart", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/Headset/CacheClearRestartCorvane", "Dialog/Buttons/Deny", "Dialog/Buttons/Accept"},
    {"Dialog/Header/Quit", "Dialog/Description/HeadsetFirmwareUpdateFileNotFound", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/Description/HeadsetFirmwareUpdateError", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/Description/HeadsetUpdateError", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/Content/DownloadError", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/Content/SyncError", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/ExportLogs/Failed", "Dialog/Buttons/Okay", ""},
    {"Dialog/Header/Quit", "Dialog/Telemetry/UpdateDeviceAttributesError", "Dialog/Buttons/Okay", ""},
};

// The names of the shown items of a QML type within an item, in the order of the screen.
std::vector<std::string> NamesOfType(const QQuickItem& within, std::string_view type) {
    std::vector<std::string> names;
    std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        if (!item.isVisible()) return;
        const std::string_view className = item.metaObject()->className();
        if (className.starts_with(type) && !item.objectName().isEmpty())
            names.push_back(item.objectName().toStdString());
        for (const auto* child : item.childItems()) visit(*child);
    };
    visit(within);
    return names;
}

class ScreenSweepTest : public OperatorScreenTest {
protected:
    static IActionMap& Actions() { return Get<IActionMap>(); }

    // Known, connected and up to date, as the network would report them; the screen cannot tell them from real ones.
    void ListHeadsets(int count) {
        std::vector<VeloraClientInfo> clients;
        for (int number = 1; number <= count; ++number) {
            clients.push_back({.ClientId = Format("headset-{0}", number),
                               .IpAddress = Format("127.0.0.{0}", 10 + number),
                               .ClientVersion = Get<CorvaneApplicationContext>().QualifiedVersion(),
                               .BatteryLevel = 100 - 5 * number,
                               .IsFlaggedForAutoConnect = true,
                               .IsActivelyDiscovering = true,
                               .ConnectionStatus = ConnectionStatus::Connected});
        }
        // The server starts its list afresh when it opens.
        ASSERT_TRUE(screen->WaitUntil([&] { return log.Contains("Server started"); }));
        OrinRedux::Dispatch(NetworkClientInfoListStateActions::SetClientInfoList(clients));
        Settle();
    }

    void SetZoom(int step) {
        Tessel::SetVector2(PreferenceKeyConstants::UIScale, ScaleManager::SizeOfStep(step));
        Settle();
    }

    void Settle() {
        screen->Step();
        screen->WaitUntilStill();
    }

    // Opens a tab's toggle, or a view's button in the open tab, and lets the panels come to rest.
    void Open(const std::string& name) {
        screen->Click(name);
        screen->Run(Seconds(0.6));
    }

    QQuickItem& Root() { return *Get<OperatorWindow>().Window()->contentItem(); }

    // Looks at what is shown in every language, and keeps a picture of each case that has faults, and one in German,
    // whose words run longest, when asked.
    void InspectInEveryLanguage(const std::string& where, bool keepsPicture = false) {
        for (const auto& locale : std::vector(OrinRedux::State().LocalizationState.AvailableLocales)) {
            Actions().RequestSetLocale(locale);
            Settle();
            const auto faults = LayoutInspector(*Get<OperatorWindow>().Window()).Faults();
            ++inspected;
            const auto name = Format("{0}-{1}", where, locale.LocaleType);
            if (keepsPicture && locale.LocaleType == VeloraLocaleType::DE)
                screen->SaveScreenshot(BuildFolder() / "screenshots/sweep" / (name + ".png"));
            if (faults.empty()) continue;
            for (const auto& fault : faults) found[fault].push_back(name);
            if (pictures++ < PicturesKept)
                screen->SaveScreenshot(BuildFolder() / "screenshots/sweep" / (name + ".png"));
        }
    }

    void SweepTabsAndViews(const std::string& where) {
        Open("minimizeButton");
        InspectInEveryLanguage(where + "-fullscreen", true);
        Open("maximizeButton");
        // The minimise button goes while the hidden tabs are shown.
        screen->Click("toggleHiddenTabsButton", 3);
        screen->WaitFor("DebugTabToggle");
        for (const auto& tab : NamesOfType(Root(), "RailToggle")) {
            Open(tab);
            const auto* panel = screen->Find("primaryPanel");
            const auto views = panel ? NamesOfType(*panel, "TabGroupItemButton") : std::vector<std::string>{};
            if (views.empty()) InspectInEveryLanguage(Format("{0}-{1}", where, tab), true);
            for (const auto& view : views) {
                Open(view);
                InspectInEveryLanguage(Format("{0}-{1}-{2}", where, tab, view),
                                       view == views.front() || view == "HeadsetsViewButton");
            }
        }
        screen->Click("toggleHiddenTabsButton", 3);
        screen->WaitUntilGone("DebugTabToggle");
    }

    void SweepDialogs(const std::string& where) {
        auto& dialogs = Get<DialogBoxController>();
        for (std::size_t i = 0; i < Questions.size(); ++i) {
            const auto& [header, description, deny, accept] = Questions[i];
            dialogs.Hide();
            Settle();
            dialogs.ShowDialogBox(header, description, deny, accept, {}, {});
            Settle();
            InspectInEveryLanguage(Format("{0}-dialog{1}", where, i), i == 0);
        }
        dialogs.Hide();
        Settle();
        dialogs.ShowDialogBoxValue("Dialog/Safety/Header", "Dialog/Description/Quit", "Dialog/Buttons/Deny",
                                   "Dialog/Buttons/Accept", 1.7f, 1, 2.2f, 0.05f, {}, {});
        Settle();
        InspectInEveryLanguage(where + "-valueDialog", true);
        dialogs.Hide();
    }

    // The views in the row that its edges cut through.
    std::vector<std::string> PartlyShownViews() {
        std::vector<std::string> cut;
        const auto* orbit = screen->Find("observerToggle");
        const auto* row = orbit ? orbit->parentItem() : nullptr;
        const auto* area = row && row->parentItem() ? row->parentItem()->parentItem() : nullptr;
        if (!area || !area->inherits("QQuickFlickable")) return {"the row of views"};
        const auto shown = area->mapRectToScene(area->boundingRect());
        for (const auto* view : row->childItems()) {
            const auto bounds = view->mapRectToScene(view->boundingRect());
            if (view->isVisible() && bounds.intersects(shown) && !shown.contains(bounds.adjusted(1, 1, -1, -1)))
                cut.push_back(view->objectName().toStdString());
        }
        return cut;
    }

    std::map<std::string, std::vector<std::string>> found;
    std::size_t inspected = 0;
    std::size_t pictures = 0;
};

// A process for each zoom and number of headsets, so that they run side by side; the languages share one.
class EveryScreenTest : public ScreenSweepTest, public testing::WithParamInterface<std::tuple<Zoom, int>> {};

TEST_P(EveryScreenTest, NothingIsCutOverlaidOrTooSmall) {
    const auto& [zoom, headsets] = GetParam();
    Start();
    Actions().RequestSetActiveVehicle("torvik");
    ASSERT_TRUE(screen->WaitUntil(
        [] { return OrinRedux::State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned; }));
    ListHeadsets(headsets);
    SetZoom(zoom.Step);
    const auto where = Format("{0}-{1}headsets", zoom.Name, headsets);
    SweepTabsAndViews(where);
    SweepDialogs(where);

    EXPECT_GT(inspected, 150u);
    std::string report;
    for (const auto& [fault, cases] : found) {
        report += Format("\n{0}\n    in {1} cases, such as {2}", fault, cases.size(), cases.front());
    }
    EXPECT_TRUE(found.empty()) << found.size() << " faults; pictures in screenshots/sweep:" << report;
}

INSTANTIATE_TEST_SUITE_P(ZoomsAndHeadsets, EveryScreenTest,
                         testing::Combine(testing::ValuesIn(Zooms), testing::ValuesIn(HeadsetCounts)),
                         [](const auto& info) {
                             return Format("{0}With{1}Headsets", std::get<0>(info.param).Name, std::get<1>(info.param));
                         });

TEST_F(ScreenSweepTest, TheRowOfViewsShowsWholeNamesAndReachesEveryViewWithManyHeadsets) {
    Start();
    ListHeadsets(16);
    const auto& mode = OrinRedux::State().UiState.CameraViewMode;
    for (const auto& zoom : Zooms) {
        SetZoom(zoom.Step);
        for (const auto& locale : std::vector(OrinRedux::State().LocalizationState.AvailableLocales)) {
            Actions().RequestSetLocale(locale);
            Settle();
            std::vector<std::string> faults;
            for (auto& fault : LayoutInspector(*Get<OperatorWindow>().Window()).Faults()) {
                if (fault.find("viewModesContainer") != std::string::npos) faults.push_back(std::move(fault));
            }
            EXPECT_THAT(faults, testing::IsEmpty()) << zoom.Name << " " << Format("{0}", locale.LocaleType);
            EXPECT_THAT(PartlyShownViews(), testing::IsEmpty()) << zoom.Name << " " << Format("{0}", locale.LocaleType);
        }
        // The row does not fit: it says so at its end.
        ASSERT_TRUE(screen->IsShown("nextViewsButton")) << zoom.Name;
        EXPECT_TRUE(screen->Find("nextViewsButton")->isEnabled()) << zoom.Name;
        EXPECT_FALSE(screen->Find("previousViewsButton")->isEnabled()) << zoom.Name;
    }
    // Every view can be had, the last ones too.
    for (const auto& [toggle, expected] : {std::pair{"headsetViewToggle-headset-16", ViewMode::HeadsetPov},
                                           {"cinematicViewToggle", ViewMode::Cinematic},
                                           {"observerToggle", ViewMode::Orbit}}) {
        screen->Click(toggle);
        EXPECT_TRUE(screen->WaitUntil([&] { return mode.ViewMode == expected; })) << toggle;
        if (expected == ViewMode::Cinematic) Screenshot("view-row-end");
    }
    screen->Click("nextViewsButton");
    Screenshot("view-row-next-page");
}

}  // namespace
}  // namespace corvane
