/*
 * Log lines are driven through the local and remote file managers, the zip exporter and the log
 * sender, and the bytes that reach the disk or the tablet are checked. Tablet lines enter through
 * Say, wait in the queue of ApplicationLogCollector and reach the local file as frames run.
 * Headset lines enter through Receive, which emits on a fake receiver, while connections are state
 * changes that need a frame to take effect. Many expectations count lines or frames exactly, so an
 * extra log line or frame in a helper can break tests far away from it.
 */
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <sstream>

#include "assets/host/http_file_server.h"
#include "core/files/file_io_utility.h"
#include "core/logging/application_log_collector.h"
#include "core/logging/debug_console.h"
#include "core/logging/log_constants.h"
#include "core/logging/outside_log.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel_wrapper.h"
#include "diagnostics/logs/application_log_exporter.h"
#include "diagnostics/logs/application_log_sender.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/text/format.h"
#include "model/notifications/i_dialogs.h"
#include "net/network_fixtures.h"
#include "net/wire/wire_format.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::_;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// Stands in for the network: a test emits on Lines directly, so a headset's line arrives without a
// socket. Phases is there for the interface, and no test here emits on it.
struct Receiver final : INetworkServerMessageReceiver {
    const Event<ClientMessages::ClientLogMsg>& OnClientLogMsgReceived() const override { return Lines; }
    const Event<ClientMessages::ClientCalibrationStateMsg>& OnClientCalibrationStateMsgReceived() const override {
        return Phases;
    }

    Event<ClientMessages::ClientLogMsg> Lines;
    Event<ClientMessages::ClientCalibrationStateMsg> Phases;
};

// The export test wraps this in a StrictMock, so a dialog call that no expectation covers fails
// that test.
class MockDialogs : public IDialogs {
public:
    using Text = std::string_view;
    MOCK_METHOD(void, ShowDialogBox, (Text, Text, Text, Text, std::function<void()>, std::function<void()>),
                (override));
    MOCK_METHOD(void, ShowDialogBoxValue,
                (Text, Text, Text, Text, float, float, float, float, std::function<void()>, std::function<void(float)>),
                (override));
    MOCK_METHOD(void, Hide, (), (override));
    MOCK_METHOD(bool, IsActive, (), (const, override));
};

// The queue is reached through static calls and outlives a test's objects. Whatever earlier code
// logged would otherwise land in the next file and upset the line counts, so entries are taken
// until none is left.
void EmptyTheQueue() {
    ApplicationLogCollector::Attach();
    while (ApplicationLogCollector::GetLogEntry()) {
    }
}

// Level and scope are fixed, which is why the patterns below look for "[Info] (Vehicle): " before
// the text.
void Say(std::string_view text) {
    DebugConsole::LogInfo(LogScope::Vehicle, text);
}

// Several tests index the result and expect the file of the earlier connection first.
std::vector<fs::path> Files(const char* folder) {
    return FileIoUtility::GetFiles(LogConstants::LogsPath() / folder);
}

// The receiver and the dispatcher belong to the fixture, so they outlive the managers that the
// tests create as locals and that refer to them.
class LogFilesTest : public ShowTest {
protected:
    // The body runs after the members are built, so lines logged while they were set up are
    // dropped as well.
    LogFilesTest() { EmptyTheQueue(); }

    // The fixed time, level and scope give "09:08:07 [Warning] (UI): text" in the file. That stamp
    // tells a headset's line from one the tablet adds. The stack trace "trace" is not expected in
    // the file.
    void Receive(const std::string& clientId, const std::string& text) {
        receiver.Lines.Emit(
            {{clientId}, {LogLevel::Warning, LogScope::UI, text, "trace", DateTime(2025, 1, 1, 9, 8, 7)}});
    }

    // The frame lets the manager see the new state, so a test can read the headset's file right
    // after this call.
    void Connect(const std::string& clientId, const std::string& address) {
        AddHeadset(clientId, address);
        Frames();
    }

    // The client stays in the list with its record, unlike after RemoveClient; Visit relies on
    // that when it looks the client up afterwards.
    void Disconnect(const std::string& clientId) {
        OrinRedux::Dispatch(
            NetworkClientInfoListStateActions::SetClientConnectionState(clientId, ConnectionStatus::Disconnected));
        Frames();
    }

    TestDevice device;
    Receiver receiver;
    ApplicationLogDispatcher dispatcher;
};

TEST_F(LogFilesTest, TheLocalFileTakesOneLinePerFrameAndTheRestAtShutdown) {
    // Held in an optional so that the test can destroy the manager and then read what its
    // destructor wrote.
    std::optional<LocalLogFileManager> local(std::in_place, dispatcher, 10);
    for (const char* text : {"one", "two", "three"}) Say(text);
    Frames();
    const fs::path file = Files("Local").at(0);
    // The name carries the time to the second, so the clock must not move between the manager's
    // start and this comparison.
    EXPECT_EQ(file.filename(),
              device->Application().ProductName() + Clock::LocalNow().ToString("_yyyy-MM-dd_HH-mm-ss.log"));
    EXPECT_THAT(ContentOf(file), testing::MatchesRegex(R"(..:..:.. \[Info\] \(Vehicle\): one)"
                                                       "\n"));

    local->Pause();
    Frames();
    EXPECT_THAT(ContentOf(file), EndsWith("one\n"));
    // The line logged after Dispose must still reach the file, so the rest of the queue has to be
    // written at destruction and not in Dispose. It is written although the manager was paused.
    local->Dispose();
    Say("from a service disposed later");
    local.reset();
    EXPECT_THAT(ContentOf(file), ContainsRegex("one\n.*two\n.*three\n.*later\n"));
}

TEST_F(LogFilesTest, AStartDeletesTheOneOldestFileOfAFullFolder) {
    const fs::path folder = LogConstants::LogsPath() / "Local";
    // With a limit of 2, the three logs are already too many, yet just b.log goes, the oldest at 3
    // hours. notes.txt is older at 9 hours but is no log file. That leaves a.log, c.log, notes.txt
    // and the new file: 4.
    for (const auto& [name, age] : {std::pair("a.log", 1h), {"b.log", 3h}, {"c.log", 2h}, {"notes.txt", 9h}}) {
        PutFile(folder / name, "");
        // Set after PutFile, because writing the file would set its time to now again.
        last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    }
    const LocalLogFileManager local(dispatcher, 2);
    EXPECT_FALSE(exists(folder / "b.log"));
    EXPECT_THAT(Files("Local"), SizeIs(4));
}

TEST_F(LogFilesTest, AFileErrorIsReportedOnceAndWritingRecovers) {
    // A plain file where the folder belongs makes it impossible to create the Local folder below
    // it.
    PutFile(LogConstants::LogsPath(), "a file in the folder's place");
    const LocalLogFileManager local(dispatcher, 10);
    Say("lost");
    // Ten frames give a repeated report plenty of chances to show up, and one error is still
    // expected.
    Frames(10);
    EXPECT_THAT(log.Errors(), SizeIs(1));

    fs::remove(LogConstants::LogsPath());
    create_directories(local.LogFolderPath());
    Say("kept");
    Frames();
    EXPECT_THAT(ContentOf(Files("Local").at(0)), EndsWith("kept\n"));
}

TEST_F(LogFilesTest, AFullStorageLeavesOnlyWholeLinesAndWritingRecovers) {
    SmallDisk disk(LogConstants::LogsPath(), 64 * 1024);
    const LocalLogFileManager local(dispatcher, 10);
    Say("before");
    Frames();
    disk.Fill();
    // A numbered line comes to about 185 bytes, so 40 of them need some 7,400 bytes. With pages of
    // 4,096 bytes, the page that "before" has already claimed takes about 22 of them, and the rest
    // meet a full disk.
    const std::string payload(150, '-');
    for (int number = 0; number < 40; ++number) Say(Format("{0} {1} end", number, payload));
    // The local file takes one line per frame, so 40 lines need 40 frames; the other five are
    // spare.
    Frames(45);
    EXPECT_THAT(log.Errors(), SizeIs(1));

    // As a crash would find it, and after the room has come back.
    const auto expectWholeLines = [&](const std::string& content) {
        std::istringstream lines(content);
        // Serves as both the count and the number expected next, so a line that is torn, missing
        // from the middle or written twice fails the match. Lines without dashes, such as "before"
        // and "kept", are skipped.
        int whole = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("---") == std::string::npos) continue;
            EXPECT_THAT(line, testing::MatchesRegex(Format(R"(..:..:.. \[Info\] \(Vehicle\): {0} -+ end)", whole)));
            ++whole;
        }
        EXPECT_GT(whole, 0);
        EXPECT_GT(content.size(), 3 * 1024) << "the last page takes what fits";
    };
    // Read while the disk is still full: a line that fitted only in part must already be gone,
    // without waiting for room or for the next write.
    const std::string full = ContentOf(Files("Local").at(0));
    expectWholeLines(full);
    EXPECT_THAT(full, EndsWith(" end\n"));

    disk.Free();
    Say("kept");
    Frames();
    const std::string content = ContentOf(Files("Local").at(0));
    expectWholeLines(content);
    EXPECT_THAT(content, EndsWith("kept\n"));
}

// A stranger's requests are logged within its budget, a long path cut, and none of the tablet's own lines makes way.
TEST_F(LogFilesTest, AFloodOfRequestsIsFoldedIntoOneLineAndCostsNoLineOfTheTabletsOwn) {
    const LocalLogFileManager local(dispatcher, 10);
    const TempFolder hosted;
    const HttpFileServer server(hosted.Path(), 16187);
    const auto burst = static_cast<int>(OutsideLog::AddressLimits.Burst);
    const std::string path = "/" + std::string(4096, 'p');
    // The clock is not advanced until the loop is over, so the budget is the burst alone and
    // exactly 100 requests are left out.
    for (int index = 0; index < burst + 100; ++index) {
        server.HandleRequest({.Method = "GET", .Path = path, .RemoteEndPoint = "10.0.0.66:40000"});
        // With a burst of 200 the index runs from 0 to 299 and gives "own 0", "own 1" and "own 2",
        // which is 200 / 100 + 1 = 3 lines. The count expected below holds for bursts that are
        // multiples of 100.
        if (index % 100 == 0) Say(Format("own {0}", index / 100));
    }
    Advance(OutsideLog::AddressLimits.FoldInterval);
    // Each queued line needs a frame: the requests within the budget, the tablet's own lines and
    // the one that tells the count.
    Frames(burst + 100);

    std::istringstream content(ContentOf(Files("Local").at(0)));
    int requests = 0, own = 0, leftOut = 0;
    for (std::string line; std::getline(content, line);) {
        if (line.find("Received HTTP-Request from 10.0.0.66:40000: GET@'/ppp") != std::string::npos) {
            ++requests;
            // The path is the slash and 4,096 letters, so the cut line has to name 4,097 bytes,
            // the length before the cut.
            EXPECT_THAT(line, EndsWith(Format("... (cut, {0} bytes in all)'", path.size())));
            // The 200 bytes leave room for the stamp, the address and the note about the cut
            // around the quoted path.
            EXPECT_LT(line.size(), OutsideLog::MaxQuotedBytes + 200);
        }
        // The counter is also the number looked for, so "own 1" counts only after "own 0" was
        // found. A lost or misplaced line stops the count.
        own += line.find(Format("(Vehicle): own {0}", own)) != std::string::npos ? 1 : 0;
        leftOut += line.ends_with("[Warning] (Networking): Left out 100 log lines caused by 10.0.0.66") ? 1 : 0;
    }
    EXPECT_EQ(requests, burst);
    EXPECT_EQ(own, burst / 100 + 1);
    EXPECT_EQ(leftOut, 1);
}

TEST_F(LogFilesTest, EachConnectionOfAHeadsetGetsAFileThatOpensWithItsRecord) {
    const RemoteLogFileManager remote(receiver, 20);
    // Lines that come before a connection are kept for their own headset: "early" must open the
    // log of "a", and the line of "b" must not appear in it.
    Receive("a", "early");
    Receive("b", "of another");
    Connect("a", "10.0.0.7");
    Receive("a", "late");
    // Read while the headset is connected, because the file was opened with the record of that
    // state.
    const std::string record = State().NetworkClientInfoListState.GetClient("a")->ToString();
    Disconnect("a");
    Receive("a", "between");
    Connect("a", "10.0.0.7");

    const auto files = Files("Remote");
    ASSERT_THAT(files, SizeIs(2));
    // The 7 is the last part of the address 10.0.0.7.
    EXPECT_THAT(files[0].filename().string(), HasSubstr("_Client_Headset #7_20"));
    EXPECT_EQ(ContentOf(files[0]), record + "\n\n09:08:07 [Warning] (UI): early\n09:08:07 [Warning] (UI): late\n");
    // "between" came after the first connection ended, so it belongs to the next file and the
    // first one stays as it was.
    EXPECT_THAT(ContentOf(files[1]), EndsWith("\n\n09:08:07 [Warning] (UI): between\n"));
}

TEST_F(LogFilesTest, RotationSparesOpenFilesAndNamesStayInTheFolder) {
    const RemoteLogFileManager remote(receiver, 2);
    Connect("old", "10.0.0.1");
    Connect("gone", "10.0.0.2");
    OrinRedux::Dispatch(NetworkClientInfoListStateActions::RemoveClient("gone"));
    // The third file exceeds the limit of 2. The file of "old" is the oldest, but its headset is
    // still connected, so the file of "gone" makes way. The 300 letters are more than the 255
    // bytes that common Linux file systems allow for a name.
    Connect("hostile", "1./x/\n" + std::string(300, 'y'));
    Receive("old", "still here");

    const auto files = Files("Remote");
    ASSERT_THAT(files, SizeIs(2));
    EXPECT_THAT(ContentOf(files[0]), EndsWith("still here\n"));
    // What follows the last dot of the address is "/x/", a line feed and the letters. Both slashes
    // and the line feed become underscores, which gives "_x__yyy" and keeps the file inside the
    // folder.
    EXPECT_THAT(files[1].filename().string(), HasSubstr("Headset #_x__yyy"));
}

// A thousand devices that only identify must not take the tablet's open files, whatever the limit of the process.
TEST_F(LogFilesTest, ConnectedHeadsetsHoldNoFileOpenBetweenTheirLines) {
    // The iterator opens a descriptor of its own, but it does so in both counts and cancels out of
    // the difference.
    const auto openFiles = [] { return std::ranges::distance(fs::directory_iterator("/proc/self/fd")); };
    const RemoteLogFileManager remote(receiver, 20);
    const auto before = openFiles();
    for (int headset = 0; headset < 100; ++headset) {
        const std::string id = Format("headset-{0}", headset);
        Connect(id, Format("10.0.1.{0}", headset));
        Receive(id, "a line");
    }
    // One more descriptor is tolerated; a file held open per headset would add 100.
    EXPECT_LE(openFiles() - before, 1);
    EXPECT_THAT(ContentOf(Files("Remote").back()), EndsWith("09:08:07 [Warning] (UI): a line\n"));
}

TEST_F(LogFilesTest, LinesKeptForAHeadsetWithoutAFileAreBounded) {
    const RemoteLogFileManager remote(receiver, 20);
    for (int index = 0; index < 3000; ++index) Receive("a", Format("{0} <{1}>", std::string(1000, 'x'), index));
    Connect("a", "10.0.0.7");
    const std::string content = ContentOf(Files("Remote").at(0));
    // The extra 1000 bytes are for the record and the blank line in front of the kept lines.
    EXPECT_LT(content.size(), RemoteLogFileManager::MaxKeptBytes + 1000);
    EXPECT_TRUE(content.starts_with("ClientId: a") && content.ends_with("<2999>\n"));
}

// During an export a headset that connects and floods loses its oldest lines, never the record its file opens with.
TEST_F(LogFilesTest, AFileBegunDuringAnExportStillOpensWithItsRecord) {
    RemoteLogFileManager remote(receiver, 20);
    remote.Pause();
    Connect("a", "10.0.0.7");
    for (int index = 0; index < 3000; ++index) Receive("a", Format("{0} <{1}>", std::string(1000, 'x'), index));
    // The content is read without another frame, so Resume itself has to write the record and the
    // held lines before it returns.
    remote.Resume();
    const std::string content = ContentOf(Files("Remote").at(0));
    EXPECT_TRUE(content.starts_with("ClientId: a")) << content.substr(0, 80);
    EXPECT_TRUE(content.ends_with("<2999>\n"));
}

TEST_F(LogFilesTest, AHeadsetThatFloodsItsFileGetsItsBudgetAndOneLineWithTheCount) {
    const RemoteLogFileManager remote(receiver, 20);
    Connect("a", "10.0.0.7");
    Connect("b", "10.0.0.8");
    constexpr int Flood = 10'000;
    const auto burst = static_cast<int>(RemoteLogFileManager::HeadsetLimits.Burst);
    for (int index = 0; index < Flood; ++index) Receive("a", "flood");
    Receive("b", "calm");
    // Moves the clock on so that the count falls due and the budget has room again for "after".
    Advance(RemoteLogFileManager::HeadsetLimits.FoldInterval);
    Frames(2);
    Receive("a", "after");

    const std::string content = ContentOf(Files("Remote").at(0));
    // Two lines for the record and the blank line below it, the burst, then the count and "after".
    // With a burst of 2,000 that makes 2,004 lines, and the count names 8,000.
    EXPECT_EQ(std::ranges::count(content, '\n'), 2 + burst + 2);
    EXPECT_THAT(content,
                ContainsRegex(Format(R"(\): flood)"
                                     "\n"
                                     R"(..:..:.. \[Warning\] \(System\): Left out {0} log lines of this headset)"
                                     "\n"
                                     R"(09:08:07 \[Warning\] \(UI\): after)"
                                     "\n$",
                                     Flood - burst)));
    // The budget belongs to one headset, so the flood of "a" must not cost "b" its line.
    EXPECT_THAT(ContentOf(Files("Remote").at(1)), EndsWith("): calm\n"));
}

TEST_F(LogFilesTest, AHeadsetThatFloodsAndLeavesBeforeItsCountIsDueStillHasItTold) {
    const RemoteLogFileManager remote(receiver, 20);
    Connect("a", "10.0.0.7");
    const auto burst = static_cast<int>(RemoteLogFileManager::HeadsetLimits.Burst);
    for (int index = 0; index < burst + 25; ++index) Receive("a", "flood");
    Disconnect("a");
    Advance(RemoteLogFileManager::HeadsetLimits.FoldInterval);
    Frames(2);

    const std::string content = ContentOf(Files("Remote").at(0));
    EXPECT_EQ(std::ranges::count(content, '\n'), 2 + burst + 1);
    // The flood lines carry the headset's 09:08:07, while the count has a stamp of its own.
    // Exactly 25 lines went over the burst.
    EXPECT_THAT(content, EndsWith("): flood\n10:00:00 [Warning] (System): Left out 25 log lines of this headset\n"));
}

TEST_F(LogFilesTest, AHeadsetFileStopsAtItsSizeAndTellsWhatItLeftOut) {
    const RemoteLogFileManager remote(receiver, 20);
    Connect("a", "10.0.0.7");
    const std::string line(64 * 1024, 'x');
    // A line takes more than its 64 KiB in the file because of its stamp and line end. For a limit
    // of 1 MiB, 16 + 10 = 26 lines would be sent and 15 would fit, leaving out 11. The pattern
    // below therefore accepts 10 to 19.
    const auto lines = RemoteLogFileManager::MaxFileBytes / line.size() + 10;
    for (std::uintmax_t index = 0; index < lines; ++index) Receive("a", line);
    Disconnect("a");

    const fs::path file = Files("Remote").at(0);
    // The closing count has to fit within the limit too, so room for it must be kept while the
    // lines are written.
    EXPECT_LE(file_size(file), RemoteLogFileManager::MaxFileBytes);
    EXPECT_GT(file_size(file), RemoteLogFileManager::MaxFileBytes - 2 * line.size());
    const std::string content = ContentOf(file);
    EXPECT_THAT(content.substr(content.size() - 100),
                ContainsRegex("xxx\n"
                              R"(..:..:.. \[Warning\] \(System\): Left out 1[0-9] log lines of this headset)"
                              "\n$"));
}

// The show's headsets are those flagged for auto-connect. A stranger's record may pose as one of them only where its
// id holds what follows an id in the record.
class HeadsetFilesTest : public LogFilesTest {
protected:
    // The client enters the list disconnected and gets its flag before it first connects, so the
    // flag is known when its file begins. Adding comes first, since the flag is set on a client
    // found by its id.
    void Flag(const std::string& clientId) {
        AddHeadset(clientId, "10.0.0.50", ConnectionStatus::Disconnected);
        OrinRedux::Dispatch(NetworkClientInfoListStateActions::SetClientAutoConnectFlag(clientId, true));
        Frames();
    }

    void Visit(const std::string& clientId, const std::string& line) {
        Connect(clientId, "10.0.0.11");
        Receive(clientId, line);
        Disconnect(clientId);
        // A stranger is removed as if it had gone for good. A flagged headset stays, because
        // removing it would take its flag along.
        if (!State().NetworkClientInfoListState.GetClient(clientId)->IsFlaggedForAutoConnect) {
            OrinRedux::Dispatch(NetworkClientInfoListStateActions::RemoveClient(clientId));
        }
        Advance(0.01s);
        Frames();
    }

    // Counts files, not occurrences, and searches the opening record as well. That is why the
    // tests look for "of show-1": a plain "show-1" would also match the ClientId in the record.
    int FilesWith(std::string_view text) {
        return static_cast<int>(std::ranges::count_if(
            Files("Remote"), [&](const fs::path& file) { return ContentOf(file).find(text) != std::string::npos; }));
    }
};

TEST_F(HeadsetFilesTest, StrangersWithFreshIdsNeverCostTheShowsHeadsetsTheirFiles) {
    std::optional<RemoteLogFileManager> remote(std::in_place, receiver, 3);
    for (const char* id : {"show-1", "show-2"}) Flag(id);
    Visit("show-1", "of show-1");
    Visit("show-2", "of show-2");
    for (int stranger = 0; stranger < 25; ++stranger) Visit(Format("stranger-{0}", stranger), "of a stranger");
    Visit("show-1, ClientName: x", "of a poser");
    EXPECT_EQ(FilesWith("of show-"), 2);
    // The limit of 3 applies to each kind on its own. Of 25 strangers and the poser, the last
    // three files remain, next to the two of the show.
    EXPECT_EQ(FilesWith("of a stranger") + FilesWith("of a poser"), 3);

    // A new start reads whose each file is.
    remote.reset();
    remote.emplace(receiver, 3);
    for (int stranger = 0; stranger < 25; ++stranger) Visit(Format("next-{0}", stranger), "of a stranger");
    EXPECT_EQ(FilesWith("of show-"), 2);
    EXPECT_EQ(FilesWith("of a stranger"), 3);

    // Among the show's files, the oldest makes way as it always did.
    Visit("show-1", "again");
    Visit("show-2", "again");
    // The show's third file, "again" of show-1, fits the limit of 3. The fourth, of show-2, pushes
    // out the oldest, which is "of show-1".
    EXPECT_EQ(FilesWith("of show-"), 1);
    EXPECT_EQ(FilesWith("of show-2"), 1);
    EXPECT_EQ(FilesWith("again"), 2);
}

TEST_F(HeadsetFilesTest, AClaimOfAFlaggedIdFromElsewhereNeverCostsTheShowItsFiles) {
    TesselWrapper::SetList(PreferenceKeyConstants::AutoConnectClientIds, {"show-1"});
    TesselWrapper::SetList(PreferenceKeyConstants::AutoConnectClientIps, {"10.0.0.11"});
    std::optional<RemoteLogFileManager> remote(std::in_place, receiver, 3);
    Flag("show-1");
    Visit("show-1", "of show-1");
    for (int claim = 0; claim < 25; ++claim) {
        // Spelled out instead of calling Visit, which connects from a fixed address.
        Connect("show-1", "10.0.0.66");
        Receive("show-1", "of a squatter");
        Disconnect("show-1");
        Advance(0.01s);
        Frames();
    }
    EXPECT_EQ(FilesWith("of show-1"), 1);
    EXPECT_EQ(FilesWith("of a squatter"), 3);

    // A new start reads the address of each file too.
    remote.reset();
    remote.emplace(receiver, 3);
    // The visit forces a rotation by the new manager. Were the three files of the squatter taken
    // for the show's, that kind would hold four, and the real one, being the oldest, could go.
    Visit("stranger", "of a stranger");
    EXPECT_EQ(FilesWith("of show-1"), 1);
}

TEST_F(HeadsetFilesTest, EachKindOfFilesStaysWithinItsSizeAndTheOldestMakeWay) {
    Flag("show-1");
    const fs::path folder = LogConstants::LogsPath() / "Remote";
    // Files of an earlier start, as large as each kind allows together; sparse, so that they cost the disk nothing.
    const auto earlier = [&](const std::string& name, const std::string& id, std::uintmax_t size, auto age) {
        PutFile(folder / name, Format("ClientId: {0}, ClientName: n, DisplayName: d\n", id));
        resize_file(folder / name, size);
        // Has to come last, because writing and resizing both change the time that decides which
        // file is the oldest.
        last_write_time(folder / name, fs::file_time_type::clock::now() - age);
    };
    // Two halves fill each kind exactly, so the next file of a kind has to push out that kind's
    // older one. The limit of 20 files is far off, so size alone decides.
    earlier("show-old.log", "show-1", RemoteLogFileManager::MaxFlaggedBytes / 2, 3h);
    earlier("show-new.log", "show-1", RemoteLogFileManager::MaxFlaggedBytes / 2, 2h);
    earlier("other-old.log", "x", RemoteLogFileManager::MaxOtherBytes / 2, 3h);
    earlier("other-new.log", "y", RemoteLogFileManager::MaxOtherBytes / 2, 2h);
    const RemoteLogFileManager remote(receiver, 20);

    Visit("stranger", "of a stranger");
    EXPECT_THAT(Files("Remote"), SizeIs(4));
    EXPECT_FALSE(exists(folder / "other-old.log"));
    Visit("show-1", "of show-1");
    EXPECT_FALSE(exists(folder / "show-old.log"));
    EXPECT_TRUE(exists(folder / "show-new.log") && exists(folder / "other-new.log"));
    EXPECT_EQ(FilesWith("of show-1") + FilesWith("of a stranger"), 2);
}

// What a headset sends, in its identity or in its log, must not pass for a line of the tablet's own.
TEST_F(LogFilesTest, OutsideTextNeverStartsALine) {
    const LocalLogFileManager local(dispatcher, 10);
    const RemoteLogFileManager remote(receiver, 20);
    const std::string forged = "AutoConnectClientIds=pwn";
    Connect("a", "10.0.0.7\n" + forged);
    // Every way to start a new line or drive a terminal is tried: CR and LF, the Unicode line
    // separator and an escape sequence. They must come out as visible text, while the tab is kept.
    Receive("a", "one\r\n09:08:07 [Error] (System): " + forged + "\u2028" + forged + "\x1B[2J\tend");
    Say("Client self-reported wrong IP address: 10.0.0.7\n" + forged);
    Frames(3);

    const auto linesOf = [](const fs::path& file) {
        std::vector<std::string> lines;
        std::istringstream content(ContentOf(file));
        for (std::string line; std::getline(content, line);) lines.push_back(line);
        return lines;
    };
    const auto remoteLines = linesOf(Files("Remote").at(0));
    // The record, the blank line below it and the one message; a line break let through would add
    // a fourth.
    ASSERT_THAT(remoteLines, SizeIs(3));
    EXPECT_THAT(remoteLines[0], HasSubstr("IpAddress: 10.0.0.7\\nAutoConnectClientIds=pwn"));
    EXPECT_EQ(remoteLines[1], "");
    EXPECT_EQ(remoteLines[2], "09:08:07 [Warning] (UI): one\\r\\n09:08:07 [Error] (System): " + forged + "\\u2028" +
                                  forged + "\\x1B[2J\tend");
    for (const std::string& line : linesOf(Files("Local").at(0))) {
        EXPECT_THAT(line, ContainsRegex(R"(^..:..:.. \[)"));
    }
    EXPECT_THAT(ContentOf(Files("Local").at(0)), HasSubstr("address: 10.0.0.7\\nAutoConnectClientIds=pwn\n"));
}

TEST_F(LogFilesTest, ExportsWithinOneSecondAreSoundArchivesOfTheirOwnAndLoggingGoesOnAfterAFailedOne) {
    LocalLogFileManager local(dispatcher, 10);
    RemoteLogFileManager remote(receiver, 20);
    testing::StrictMock<MockDialogs> dialogs;
    ApplicationLogExporter exporter(local, remote, dialogs);
    Say("tablet line");
    Connect("a", "10.0.0.7");
    Receive("a", "headset line");

    // Orders the expectations made while it lives: two successes first, then the failure.
    const testing::InSequence inOrder;
    EXPECT_CALL(dialogs, ShowDialogBox("Info/Tabs/General/Logs/Success", "Dialog/ExportLogs/Success",
                                       "Dialog/Buttons/Okay", _, _, _))
        .Times(2);
    EXPECT_CALL(dialogs, ShowDialogBox("Info/Tabs/General/Logs/Error", "Dialog/ExportLogs/Failed",
                                       "Dialog/Buttons/Okay", _, _, _));
    exporter.ExportLogs();
    // Received between two exports, it must be in the second archive and not in the first, which
    // shows that writing resumes after an export.
    Receive("a", "after the export");
    exporter.ExportLogs();
    // A download folder that cannot be made.
    const fs::path download = device->Folders().Download, aside = download.string() + ".aside";
    fs::rename(download, aside);
    // A plain file in the folder's place makes the third export fail. The real folder, with both
    // archives in it, is moved back before they are read.
    PutFile(download, "");
    exporter.ExportLogs();
    fs::remove(download);
    fs::rename(aside, download);
    // Each of the three exports logs its outcome, and the local file takes one line per frame.
    Frames(3);

    auto archives = FileIoUtility::GetFiles(download);
    // A dot sorts before an underscore, so "name.zip" comes ahead of "name_2.zip".
    std::ranges::sort(archives);
    ASSERT_THAT(archives, SizeIs(2));
    const std::string name =
        device->Application().ProductName() + "_logs_" + Clock::LocalNow().ToString("yyyy-MM-dd_HH-mm-ss");
    EXPECT_EQ(archives[0].filename(), name + ".zip");
    EXPECT_EQ(archives[1].filename(), name + "_2.zip");
    for (const auto& [archive, lastRemoteLine] :
         {std::pair(archives[0], "headset line\n"), std::pair(archives[1], "after the export\n")}) {
        const TempFolder unpacked;
        // The first call tests the archive's checksums, the second unpacks it. Both need the unzip
        // program on the machine.
        ASSERT_EQ(std::system(Format("unzip -tqq '{0}' && unzip -qq '{0}' -d '{1}'", archive, unpacked.Path()).c_str()),
                  0);
        EXPECT_THAT(ContentOf(unpacked / "Local" / Files("Local").at(0).filename()), HasSubstr("tablet line\n"));
        EXPECT_THAT(ContentOf(unpacked / "Remote" / Files("Remote").at(0).filename()), EndsWith(lastRemoteLine));
    }
    EXPECT_THAT(ContentOf(Files("Local")[0]),
                ContainsRegex("Successfully exported logs.*Successfully exported logs.*Failed to export logs"));
    EXPECT_THAT(ContentOf(Files("Remote")[0]), EndsWith("after the export\n"));
}

TEST_F(LogFilesTest, AnExportThatRunsOutOfSpaceLeavesNothingBehind) {
    std::string noise(100'000, ' ');
    // Random bytes hardly compress, so this entry dominates the archive and half of its size falls
    // inside it. The generator has its default seed and gives the same bytes on each run.
    std::ranges::generate(noise, [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
    PutFile(LogConstants::LogsPath() / "Local/noise.log", noise);
    const auto whole = ApplicationLogExporter::ZipLogs();
    const rlim_t size = file_size(whole);
    fs::remove(whole);

    // In the middle of an entry, and at the very last byte.
    for (const rlim_t room : {size / 2, size - 1}) {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // The capture ignores SIGXFSZ before the limit is lowered; by default that signal ends the
        // process, whereas now the write fails with an error. The limit covers every file the
        // process writes, so it is put back at the end of each round.
        const ScopeExit restore([&, handler = std::signal(SIGXFSZ, SIG_IGN)] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
        // Only the soft limit is lowered. With the hard limit kept, the process may raise it again
        // without special rights.
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_THROW(ApplicationLogExporter::ZipLogs(), std::runtime_error) << room;
        EXPECT_TRUE(fs::is_empty(device->Folders().Download)) << room;
    }
}

using LogSenderTest = HeadsetTest;

TEST_F(LogSenderTest, EachEntryGoesEitherToTheTabletOrToTheHeadsetsOwnListeners) {
    const ApplicationLogSender sender(client, client, "visitor");
    const ApplicationLogDispatcher dispatcher;
    // Holds the messages that the headset's own listeners got, to compare with what reaches the
    // tablet.
    const auto& own = Record(dispatcher.OnLogEntryReceived().AsStream().Select(&LogEntry::Message));
    EmptyTheQueue();
    Say("alone");
    Frames();
    EXPECT_THAT(own, ElementsAre("alone"));

    ScriptedPeer& tablet = AddPeer("127.0.0.2");
    client.ConnectToServer(SampleResponse(tablet.Uri(), OwnVersion()));
    ASSERT_TRUE(RunUntil([&] { return Is(ConnectionStatus::Connected); }));
    // Connecting may log lines of its own, and they would come ahead of "first".
    EmptyTheQueue();
    Say("first");
    Say("second");
    ASSERT_TRUE(RunUntil([&] {
        const auto lines = tablet.All<ClientLogMsg>();
        return !lines.empty() && lines.back().ClientId == "visitor" && lines.back().LogEntry->Message == "first";
    }));
    // The queue hands out an entry once: the sender took "first" for the tablet, so the dispatcher
    // got "second".
    EXPECT_EQ(own.back(), "second");
    EXPECT_THAT(own, Not(testing::Contains("first")));

    // Longer than the protocol carries: shortened to whole characters, and still sent.
    EmptyTheQueue();
    const std::string word = "Straße ";
    std::string longText = "X";  // So that the limit falls inside a character.
    while (longText.size() < 3 * WireFormat::MaxStringBytes) longText += word;
    // The same text is the message and the stack trace, so the shortening is checked on both
    // fields.
    EngineLog::Write(LogLevel::Error, longText, longText);
    const auto isLong = [](const ClientLogMsg& message) { return message.LogEntry->Message.starts_with("XStraße"); };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::any_of(tablet.All<ClientLogMsg>(), isLong); }));
    const auto lines = tablet.All<ClientLogMsg>();
    const LogEntry& sent = *std::ranges::find_if(lines, isLong)->LogEntry;
    for (const std::string& text : {sent.Message, sent.StackTrace}) {
        // The word is 8 bytes in UTF-8, as "ß" takes two. Backing up to a whole character costs
        // far less than a word, so a larger loss means too much was cut.
        EXPECT_GT(text.size(), WireFormat::MaxStringBytes - word.size());
        EXPECT_LE(text.size(), WireFormat::MaxStringBytes);
        EXPECT_TRUE(longText.starts_with(text));
        // UTF-8 continuation bytes have 10 as their top bits. If the first byte left out is one of
        // them, the cut has split a character.
        EXPECT_NE(static_cast<unsigned char>(longText[text.size()]) & 0xC0, 0x80) << "cut inside a character";
    }
}

}  // namespace
}  // namespace corvane
