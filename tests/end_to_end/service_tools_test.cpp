// The log views, the hidden tab and the test runs in the running application.

#include <sys/socket.h>

#include <fstream>
#include <set>
#include <thread>

#include "content/domains/i_content_manager.h"
#include "core/archives/zip_archive.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "diagnostics/test_runs/memory_stress_test_runner.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "platform/device/simulator/command_socket.h"
#include "platform/device/simulator/simulated_device.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "support/files.h"
#include "ui/shell/operator_screen.h"
#include "views/logs/log_history.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Entries of languageDropdown as handed to Choose, so they have to follow the order in which the
// dropdown lists its languages.
constexpr int German = 0;
constexpr int French = 2;

// Adds the steps that several tests share. They act on the screen of the running application, so a
// test calls Start() before it uses them.
class ServiceToolsTest : public OperatorScreenTest {
protected:
    // Waits for the view as well, so that a test can press its buttons straight after.
    void OpenDebugTab() {
        screen->Click("toggleHiddenTabsButton", 3);
        screen->WaitFor("DebugView");
    }

    // Waiting for the text shows that the action has answered, not merely that the button took the
    // click. Closing the dialog then frees the screen for the next step. The answer is given in
    // the language currently chosen.
    void PressAndConfirm(const std::string& button, const std::string& answer) {
        screen->Click(button);
        screen->WaitForText(answer, "DialogBox");
        screen->Click("DialogBox/denyButton");
    }

    // Searches what has been logged so far, so a line from an earlier step would satisfy it at
    // once. A timeout shows in the return value alone, which is why the caller has to check it.
    [[nodiscard]] bool WaitForLog(std::string_view text) {
        return screen->WaitUntil([&] { return log.Contains(text); });
    }
};

// Has the headset log a warning for each command, many commands to a frame.
void FloodWithLowMemoryWarnings(const fs::path& headset, int count) {
    // Whole batches are sent, so a count that is no multiple of 500 is rounded up: 20'000 makes 40
    // batches, 20'001 would make 41.
    constexpr int Batch = 500;
    const auto socket = CommandSocket::Connect(headset / SimulatedDevice::SocketName);
    // A failed ASSERT returns from this function alone: it ends the flood, while the test that
    // started it carries on and is marked as failed.
    ASSERT_TRUE(socket);
    const std::string command = R"({"command":"low-memory"})";
    std::string lines;
    for (int i = 0; i < Batch; ++i) lines += command + '\n';
    for (int sent = 0; sent < count; sent += Batch) {
        // Without MSG_NOSIGNAL, a headset that has closed its socket would end the whole test
        // process with SIGPIPE. Here it makes send return -1, which fails the comparison, as does
        // a batch that was taken in part.
        ASSERT_EQ(::send(socket.Get(), lines.data(), lines.size(), MSG_NOSIGNAL), std::ssize(lines));
        // Reads one answer for each command before the next batch goes out, so that unread answers
        // cannot pile up in the socket. A read may end in the middle of an answer or hold many of
        // them; counting line ends gives the right number wherever the pieces are cut.
        for (int answered = 0; answered < Batch;) {
            std::array<char, 16 * 1024> buffer;
            const ssize_t received = ::recv(socket.Get(), buffer.data(), buffer.size(), 0);
            // Zero means that the other side has closed the connection. Without this check the
            // loop would then wait forever for the remaining answers.
            ASSERT_GT(received, 0);
            answered += static_cast<int>(std::count(buffer.data(), buffer.data() + received, '\n'));
        }
    }
}

// In kilobytes, from the process's status: what is resident now, and the most that ever was.
std::pair<long, long> ResidentMemory() {
    // Both labels are six characters long, hence substr(6). stol skips the blanks before the
    // number and stops at the unit, so "VmRSS:   123456 kB" gives 123456. A label that is not
    // found leaves its value at 0.
    std::ifstream status("/proc/self/status");
    long resident = 0;
    long peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) resident = std::stol(line.substr(6));
        if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
    }
    return {resident, peak};
}

TEST_F(ServiceToolsTest, BothLogViewsFilterCollapseAndShowDetails) {
    Start();
    screen->Click("InfoTabToggle");
    screen->Click("RemoteLogsViewButton");
    // No headset is connected yet, so the view shows its hint first; the client appears in the
    // dropdown after the connection.
    screen->WaitForText("once it is connected", "RemoteLogsView");
    const auto headset = ConnectHeadset();
    screen->WaitForText("Headset #11", "clientDropdown");
    screen->Click("RemoteLogsView/visibilityToggle");
    screen->WaitFor("RemoteLogsView/AssetsFilterToggle");
    Screenshot("logs-headset");

    screen->Click("LocalLogsViewButton");
    // Three equal warnings, which the collapsed list has to join into one row with a count.
    for (int i = 0; i < 3; ++i) Device::Current().Application().LowMemory.Emit();
    screen->Click("LocalLogsView/visibilityToggle");
    screen->Click("LocalLogsView/collapseToggle");
    screen->WaitFor("LocalLogsView/WarningFilterToggle/amountDisplay");
    Screenshot("logs-tablet");

    for (const std::string name : {"Success", "Info", "Networking"})
        screen->Click("LocalLogsView/" + name + "FilterToggle");
    // In the collapsed list the count follows the text on a line of its own, here 3 for the three
    // signals emitted above.
    screen->WaitForText("low memory!\n3", "LocalLogsView/logsScrollView");
    EXPECT_THAT(screen->TextOf("LocalLogsView/logsScrollView"), Not(HasSubstr("[Networking]")));
    screen->Click("LocalLogsView/clearButton");
    // The line of 300 letters lets the details view prove that it shows the full text. The list
    // was cleared just before, so that the row toggle clicked next belongs to this entry.
    DebugConsole::LogError(LogScope::Vehicle, "Too long\n" + std::string(300, 'W'));
    // The row keeps the line break as an escape, so that no text starts a row of its own.
    screen->WaitForText("Too long\\nWWW", "LocalLogsView/logsScrollView");
    screen->Click("LocalLogsView/logsScrollView/toggle");
    screen->Click("LocalLogsView/maximizeButton");
    screen->WaitForText(std::string(300, 'W'), "LocalLogsView/stackTraceText");
    // Comes last because the texts awaited above are the English ones.
    screen->Choose("languageDropdown", German);
    screen->Resize(1280, 800);
    Screenshot("logs-details-de");
}

TEST_F(ServiceToolsTest, AHeadsetThatFloodsItsLogLeavesTheTabletBoundedAndResponsive) {
    Start();
    const auto headset = ConnectHeadset();
    screen->Click("InfoTabToggle");
    screen->Click("RemoteLogsViewButton");
    screen->WaitForText("Headset #11", "clientDropdown");

    // From one frame to the next, and the frame loop's own work within that, painting aside.
    std::vector<double> frameIntervals;
    std::vector<double> frameWork;
    auto lastFrame = std::chrono::steady_clock::now();
    auto frameStart = lastFrame;
    // Declared after the vectors and times that the callbacks write to, so it is destroyed before
    // them and the subscriptions bound to it do not outlive what they refer to.
    const LifetimeSource measuring;
    const auto milliseconds = [](auto duration) { return std::chrono::duration<double, std::milli>(duration).count(); };
    Engine::Current().On(FramePhase::Input).Subscribe(measuring.Get(), [&] {
        frameStart = std::chrono::steady_clock::now();
        frameIntervals.push_back(milliseconds(frameStart - lastFrame));
        lastFrame = frameStart;
    });
    // Relies on the Input callback having set frameStart earlier in the same frame.
    Engine::Current().On(FramePhase::Flush).Subscribe(measuring.Get(), [&] {
        frameWork.push_back(milliseconds(std::chrono::steady_clock::now() - frameStart));
    });
    // Median, 99th percentile and longest, in milliseconds.
    const auto figures = [](std::vector<double> intervals) {
        // Sorts its own copy, so the measured order stays as it was.
        std::ranges::sort(intervals);
        const auto at = [&](double share) {
            // Picks by position in the sorted list: of 301 intervals, 0.5 gives index 150, 0.99
            // gives 297 and the longest is index 300. The list must not be empty, which the waits
            // for several hundred frames ensure.
            return intervals[static_cast<std::size_t>(share * (intervals.size() - 1))];
        };
        return Format("median {0:0.0}, 99% {1:0.0}, longest {2:0.0}", at(0.5), at(0.99), intervals.back());
    };
    ASSERT_TRUE(screen->WaitUntil([&] { return frameIntervals.size() > 300; }));
    // Taking the vectors out leaves empty ones behind, so the later wait for 900 intervals and the
    // second set of figures cover the time after this point alone.
    const std::string calm =
        figures(std::exchange(frameIntervals, {})) + ", work " + figures(std::exchange(frameWork, {}));
    const auto [residentBefore, peakBefore] = ResidentMemory();

    // The tablet's frame loop runs on this thread.
    std::jthread flood([&] { FloodWithLowMemoryWarnings(floor.Headset(), 20'000); });
    // Collapsing turns the equal warnings into one row whose count grows, and shownCount reads
    // that number.
    screen->Click("RemoteLogsView/collapseToggle");
    screen->WaitForText("System reports low memory!\n", "RemoteLogsView/logsScrollView");
    const auto shownCount = [&] {
        const std::string rows = screen->TextOf("RemoteLogsView/logsScrollView");
        const auto at = rows.find("System reports low memory!\n");
        // The searched text is 27 characters long with its line break, so atoi starts at the count
        // and stops at the first character that is no digit. A row that is not there counts as 0.
        return at == rows.npos ? 0 : std::atoi(rows.c_str() + at + 27);
    };
    const int early = shownCount();
    ASSERT_TRUE(screen->WaitUntil([&] { return frameIntervals.size() > 900; }));
    // The screen goes on counting until what it keeps is full: a fast flood may fill it before the first count.
    constexpr int NearlyFull = static_cast<int>(LogHistory::MaxEntries) - 100;
    // Close to the limit the count has no room left to grow by 300. Were the limit 10'000,
    // NearlyFull would be 9'900: an early count of 2'000 must have passed 2'300, while one of
    // 9'700 must merely end above 9'900.
    if (early + 300 < NearlyFull) {
        EXPECT_GT(shownCount(), early + 300);
    } else {
        EXPECT_GT(shownCount(), NearlyFull);
    }
    Screenshot("logs-flood");
    // Joined here rather than at the end of the scope, so that the memory read next includes the
    // whole flood.
    flood.join();
    const auto [residentAfter, peakAfter] = ResidentMemory();

    // These figures are printed and not compared with a limit, since they depend on the machine.
    // What can fail the test are the waits, the flood's own checks and the count.
    std::cout << Format(
        "Frame intervals in ms before the flood: {0}; during it: {1}. Resident memory {2} kB before, "
        "{3} kB after; peak {4} kB before, {5} kB after.\n",
        calm, figures(frameIntervals) + ", work " + figures(frameWork), residentBefore, residentAfter, peakBefore,
        peakAfter);
}

TEST_F(ServiceToolsTest, APerformanceRunBlocksInputAndReportsRealCountersAndAMemoryRunLoadsVehicles) {
    // Patched before Start(), so that the application starts with the short run: two vehicles of
    // one second each.
    PatchPackageFile(floor.Control(), "settings/test_runs.json",
                     {{"numberToLoad", 2}, {"secondsPerVehicle", 1}, {"secondsTestDelay", 0}});
    Start();
    screen->Click("solen/toggle");
    OpenDebugTab();
    screen->Click("framerateToggle");
    screen->WaitFor("FrameRateOverlay");
    Screenshot("debug");
    screen->Click("runPerformanceTestToggle");
    // The click must have no effect while the run blocks input, hence the check that the tab is
    // not shown.
    screen->Click("VehicleTabToggle");
    EXPECT_FALSE(screen->IsShown("VehicleTab"));
    // Waiting for the second of five cases means that one case has finished by the time of the
    // cancel, while later ones are still to come.
    ASSERT_TRUE(WaitForLog("(2/5) Running test case"));
    Screenshot("performance-run");
    screen->Click("BlockInteractionsOverlay/cancelButton");
    screen->WaitUntilGone("BlockInteractionsOverlay");
    EXPECT_EQ(OrinRedux::State().VehicleState.ActiveVehicleId, "solen");
    // At least five digits of triangles and two of batches rule out counters that stayed at zero
    // or were never filled in.
    EXPECT_THAT(log.Lines(),
                Contains(ContainsRegex("'Triangles Count': [0-9]{5,}, 'Batches Count': [0-9]{2,}, .* [0-9]{2,} MB")));
    screen->Click("InfoTabToggle");
    screen->Click("LocalLogsViewButton");
    screen->Click("LocalLogsView/visibilityToggle");
    screen->Click("LocalLogsView/VehicleFilterToggle");
    // The cancelled run leaves cases without a result, and the report has to say so.
    screen->WaitForText("no results (NotRun)", "LocalLogsView");
    Screenshot("performance-report");

    app->Engine().Scene().Root().GetComponentInChildren<MemoryStressTestRunner>()->StartTests();
    ASSERT_TRUE(WaitForLog("Test run concluded"));
    // With two vehicles to load, the run ends on index 1, the second of the available ones.
    const auto& second = ServiceLocator::Get<IContentManager>().DomainSettings()->AvailableVehicles().at(1);
    EXPECT_EQ(OrinRedux::State().VehicleState.ActiveVehicleId, second->VehicleId);
}

TEST_F(ServiceToolsTest, TheResetsClearWhatTheyName) {
    const auto preferences = floor.Control() / "persistent/config.ini";
    PutFile(preferences, "[Vehicle]\nScale=90\n[Telemetry]\nDeviceId=tablet-7\n[Headset]\nTrackingMode=Basic\n");
    Start();
    // Shows that the stored scale was taken up; otherwise the later check for a value other than
    // 90 would prove nothing.
    ASSERT_EQ(OrinRedux::State().VehicleState.Scale, 90);
    OpenDebugTab();

    screen->Click("resetSettingsBtn");
    EXPECT_TRUE(screen->WaitUntil([] { return OrinRedux::State().VehicleState.Scale != 90; }));
    PressAndConfirm("clearTelemetryBtn", "Restart Corvane");
    // Checks both sides: the device's identifier is gone, while the tracking mode has outlived
    // this button and the settings reset before it.
    EXPECT_THAT(ContentOf(preferences), AllOf(Not(HasSubstr("tablet-7")), HasSubstr("TrackingMode=Basic")));

    PressAndConfirm("factoryResetBtn", "factory settings");
    // The default tracking mode is expected in the file after a new start, so the reset alone is
    // not enough for the check below.
    Start();
    EXPECT_THAT(ContentOf(preferences), HasSubstr("TrackingMode=SpatialAnchor"));
}

TEST_F(ServiceToolsTest, LogsAreExportedHeadsetsResynchronisedAndClearedContentIsImportedAgain) {
    Start();
    const auto headset = ConnectHeadset();
    // Looks into the headset's own stored preferences, where a digit after the key tells that a
    // synchronisation has been recorded.
    const auto hasSynchronised = [&] {
        return Value(ContentOf(floor.Headset() / "persistent/config.ini"), ContainsRegex("AssetSyncVersion=[0-9]"));
    };
    ASSERT_TRUE(screen->WaitUntil(hasSynchronised));
    OpenDebugTab();
    PressAndConfirm("exportLogsBtn", "saved as a ZIP");
    // The export is a sound archive that holds the tablet's own log and the connected headset's.
    std::vector<fs::path> archives;
    for (const auto& file : fs::directory_iterator(floor.Control() / "sdcard/Download"))
        if (file.path().filename().string().find("_logs_") != std::string::npos) archives.push_back(file.path());
    ASSERT_EQ(archives.size(), 1u);
    // Lets an independent program test the archive, including its checksums; an exit code of 0
    // means that no error was found.
    EXPECT_EQ(std::system(Format("unzip -tqq '{0}'", archives[0]).c_str()), 0);
    std::set<std::string> folders;
    // Keeps the part before the first slash, so "Local/a.log" gives "Local". The set joins entries
    // of the same folder.
    for (const auto& entry : ZipArchive(archives[0], ZipArchive::Mode::Read).Entries())
        folders.insert(entry.Path.substr(0, entry.Path.find('/')));
    EXPECT_THAT(folders, IsSupersetOf({"Local", "Remote"}));
    PressAndConfirm("forceClientsAssetResyncBtn", "connected headsets");
    // The version was there before the button was pressed, so its absence now comes from the
    // request.
    EXPECT_TRUE(screen->WaitUntil(std::not_fn(hasSynchronised)));

    const auto hosted = floor.Control() / "persistent/CorvaneAssets";
    PressAndConfirm("clearCachedContentBtn", "Restart Corvane");
    // The folder itself has to remain, since is_empty throws for a path that does not exist.
    EXPECT_TRUE(fs::is_empty(hosted));

    ServiceLocator::Get<ScaleManager>().IncreaseUi();
    screen->Resize(1280, 800);
    screen->Choose("languageDropdown", French);
    Screenshot("debug-small-fr");
    screen->Click("DebugActionsViewButton");
    screen->WaitForText("Aucune action", "DebugActionsView");

    // The new start has to fill the emptied folder again, and the vehicle's toggle shows that the
    // content is usable.
    Start();
    EXPECT_FALSE(fs::is_empty(hosted));
    screen->WaitFor("solen/toggle");
}

TEST_F(ServiceToolsTest, AFullStorageSpoilsNoFileAndEverythingGoesOnWhenThereIsRoom) {
    // A first run creates the folders and files, so that the small disks take over an installation
    // already in use.
    Start();
    Stop();
    const fs::path persistent = floor.Control() / "persistent";
    const fs::path download = floor.Control() / "sdcard/Download";
    // Two separate disks, of 2 MiB and 256 KiB, so that preferences, logs and metrics do not share
    // their room with the exports.
    const auto persistentDisk = SmallDisk::TakingOver(persistent, 2 << 20);
    const auto downloadDisk = SmallDisk::TakingOver(download, 256 * 1024);
    Start();
    const auto localLog = [&] {
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(persistent / "Logs/Local")) files.push_back(file.path());
        // Takes the file whose path sorts last. There must be at least one, as the result is
        // dereferenced unchecked.
        return ContentOf(*std::ranges::max_element(files));
    };
    // A write that was cut off midway would leave a last line without its line break. An empty
    // text counts as whole.
    const auto wholeLines = [](const std::string& text) { return text.empty() || text.back() == '\n'; };
    const std::string config = ContentOf(persistent / "config.ini");
    persistentDisk->Fill();
    downloadDisk->Fill();

    OpenDebugTab();
    PressAndConfirm("exportLogsBtn", "could not be exported");
    EXPECT_TRUE(WaitForLog("Failed to export logs. Error: "));
    // A new language is a preference to be stored, which provokes a write to the full disk.
    screen->Choose("languageDropdown", German);
    EXPECT_TRUE(WaitForLog("No space left on device"));
    // Picks a vehicle other than the active one, so that the request is a real change and leads to
    // a metric entry. The ASSERT leaves the lambda before a missing vehicle could be dereferenced.
    const auto chooseAnotherVehicle = [] {
        const auto vehicles = ServiceLocator::Get<IContentManager>().DomainSettings()->AvailableVehicles();
        const auto other = std::ranges::find_if(vehicles, [](const auto& vehicle) {
            return vehicle->VehicleId != OrinRedux::State().VehicleState.ActiveVehicleId;
        });
        ASSERT_NE(other, vehicles.end());
        ServiceLocator::Get<IActionMap>().RequestSetActiveVehicle((*other)->VehicleId);
    };
    const auto metrics = [&] {
        std::string all;
        for (const auto& file : fs::recursive_directory_iterator(persistent / "Metrics"))
            if (file.is_regular_file()) all += ContentOf(file);
        return all;
    };
    const std::string metricsBefore = metrics();
    chooseAnotherVehicle();
    EXPECT_TRUE(WaitForLog("Failed to save metric entry to the file."));
    // Comparing the full content also catches an entry that was written in part.
    EXPECT_EQ(metrics(), metricsBefore);
    EXPECT_EQ(ContentOf(persistent / "config.ini"), config);
    EXPECT_TRUE(wholeLines(localLog()));
    for (const auto& folder : {persistent, download}) {
        for (const auto& file : fs::recursive_directory_iterator(folder))
            EXPECT_THAT(file.path().filename().string(), Not(EndsWith(".partial"))) << "left behind";
    }
    // Taken after the failures above, so that growth beyond it shows logging after the disk has
    // room again.
    const std::size_t loggedWhileFull = localLog().size();

    persistentDisk->Free();
    downloadDisk->Free();
    // Must come before the export, whose answer is awaited in French. It also differs from the
    // language first stored, so the preferences file has to change.
    screen->Choose("languageDropdown", French);
    PressAndConfirm("exportLogsBtn", "enregistrés dans un fichier ZIP");
    EXPECT_NE(ContentOf(persistent / "config.ini"), config);
    EXPECT_TRUE(screen->WaitUntil([&] { return localLog().size() > loggedWhileFull; }));
    EXPECT_TRUE(wholeLines(localLog()));
    chooseAnotherVehicle();
    EXPECT_TRUE(screen->WaitUntil([&] { return metrics().size() > metricsBefore.size(); }));
    EXPECT_TRUE(wholeLines(metrics()));
}

}  // namespace
}  // namespace corvane
