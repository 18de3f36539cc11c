/*
 * Follows log lines from the console through the collector's queue to the reader. DebugConsole or
 * EngineLog writes a line, ParseLog shows how it splits into level, scope and message, and
 * GetLogEntry hands out one entry per call until none is left. The queue outlives a single test,
 * so the fixture attaches to it and empties it first. The later tests overflow it and check order
 * and loss: own lines come before those of headsets, and these before those of strangers, with
 * ShowHeadsets telling them apart by address.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "core/logging/application_log_collector.h"
#include "core/logging/debug_console.h"
#include "core/logging/log_labels.h"
#include "core/logging/outside_log.h"
#include "engine/time/clock.h"
#include "support/log_capture.h"

namespace corvane {
namespace {

using namespace ApplicationLogCollector;

class LogCollectorTest : public testing::Test {
protected:
    LogCollectorTest() {
        Attach();
        Drain();
    }

    static std::vector<LogEntry> Drain() {
        std::vector<LogEntry> entries;
        while (auto entry = GetLogEntry()) entries.push_back(std::move(*entry));
        return entries;
    }

    LogCapture log;
};

TEST_F(LogCollectorTest, EveryConsoleLineComesBackAsItWasLogged) {
    // A clock that stands still lets the time in the last check be compared exactly.
    const ManualTime time;
    for (const LogLevel level : {LogLevel::Success, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        for (const LogScope scope : EnumValues<LogScope>()) {
            // The colon, the parentheses, the line break and {0} could each be mistaken for a part
            // of the line's own form or for a placeholder.
            DebugConsole::Log(level, scope, "Class: two (whole)\nlines {0}");
            EXPECT_THAT(Drain(), testing::ElementsAre(LogEntry{level, scope, "Class: two (whole)\nlines {0}"}));
        }
    }
    DebugConsole::Log(LogLevel::None, LogScope::UI, "Text");
    // Level None is written as Info, so it also reads back as Info.
    EXPECT_EQ(log.Lines().back(), "<color=#FFFFFF>Info <b>(UI)</b>: Text</color>");
    EXPECT_EQ(GetLogEntry()->FormattedMessage(), Clock::LocalNow().ToString("HH:mm:ss") + " [Info] (UI): Text");
}

TEST(ParseLog, ReadsThreePiecesAndKeepsAllElseAsItIs) {
    // Marks a line that does not split into three pieces: its message is then the whole line, its
    // scope Unknown and its level the fallback handed to ParseLog.
    constexpr auto AsReceived = "";
    // Level and scope are read without regard to case or outer blanks, and a scope may be given by
    // its number. Tags are taken out of the message, but a pair of angle brackets around a line
    // break is no tag. An unknown level word gives LogLevel{} and not the fallback, because the
    // line did split.
    const std::tuple<std::string, LogLevel, LogScope, std::string> cases[] = {
        {"ERROR ( vehicle ): -- a <i>b</i> <\n> c", LogLevel::Error, LogScope::Vehicle, "a b <\n> c"},
        {"Hello (32) there", LogLevel{}, LogScope::Networking, "there"},
        {"Info (Nowhere): x", LogLevel::Info, LogScope::Unknown, "x"},
        {"Info (UI): (all of it)", LogLevel::Info, LogScope::UI, "(all of it)"},
        {"(Info) (UI) x", LogLevel{}, LogScope::UI, "x"},
        {"<b>None</b> (UI): x", LogLevel::Warning, LogScope::Unknown, AsReceived},
        {"<color=#FFFFFF>Info <b>(UI)</b>: </color>", LogLevel::Warning, LogScope::Unknown, AsReceived},
        {"Info (UI): (extra) x", LogLevel::Warning, LogScope::Unknown, AsReceived},
        {"plain text", LogLevel::Warning, LogScope::Unknown, AsReceived},
        {"", LogLevel::Warning, LogScope::Unknown, AsReceived},
    };
    for (const auto& [line, level, scope, message] : cases) {
        const ParsedLog parsed = ParseLog(line, LogLevel::Warning);
        EXPECT_EQ(std::tie(parsed.Level, parsed.Scope, parsed.Message),
                  std::tie(level, scope, message.empty() ? line : message));
    }
    // A success line that does not read back falls to the plain messages' level, as does any other level.
    for (const auto& [written, kept] : {std::pair{LogLevel::Success, LogLevel::Info},
                                        {LogLevel::None, LogLevel::Info},
                                        {LogLevel::Error, LogLevel::Error}}) {
        EXPECT_EQ(ParseLog("boom", written).Level, kept);
    }
}

TEST_F(LogCollectorTest, AHundredThousandCharactersParse) {
    // Long runs of one character are the hard case for a parser that backtracks: it could take far
    // too long or exhaust the stack. Comparing inside EXPECT_TRUE keeps a failure from printing
    // the long texts.
    for (const char filler : {'a', '(', ' ', '\n'}) {
        const std::string message = "M" + std::string(100'000, filler);
        DebugConsole::LogInfo(LogScope::Assets, message);
        EXPECT_TRUE(GetLogEntry() == (LogEntry{LogLevel::Info, LogScope::Assets, message}));
    }
    for (const char filler : {'<', '('}) {
        EXPECT_EQ(ParseLog(std::string(100'000, filler), LogLevel::Info).Message.size(), 100'000);
    }
}

TEST_F(LogCollectorTest, EachThreadsEntriesKeepTheirOrder) {
    const auto write = [](LogScope scope) {
        for (int i = 0; i < 500; ++i) DebugConsole::LogInfo(scope, std::to_string(i));
    };
    {
        // Both threads are joined at the end of this block, so the queue is complete before it is
        // read.
        const std::jthread first(write, LogScope::Assets);
        const std::jthread second(write, LogScope::UI);
    }
    std::map<LogScope, int> next;
    // The map starts each scope at 0, so the entries of one scope must read 0, 1, 2 and so on,
    // however the two threads mix. The sum then shows that none was lost.
    for (const LogEntry& entry : Drain()) ASSERT_EQ(entry.Message, std::to_string(next[entry.LogScope]++));
    EXPECT_EQ(next[LogScope::Assets] + next[LogScope::UI], 1000);
}

TEST_F(LogCollectorTest, AQueueThatNobodyEmptiesDropsItsOldestAndSaysSo) {
    for (char mark = 'a'; mark <= 'f'; ++mark) {
        // The mark and the blanks fill a quarter of the limit together, so four of the six entries
        // fit: a and b go, c to f stay. With the notice in front that makes five.
        EngineLog::Write(LogLevel::Info, std::string(1, mark), std::string(MaxQueuedBytes / 4 - 1, ' '));
    }
    const std::vector<LogEntry> entries = Drain();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0].Message, "ApplicationLogCollector: 2 log entries were dropped");
    EXPECT_EQ(entries[1].Message + entries[4].Message, "cf");
}

// The addresses of the show's headsets, as the composition root tells them.
class ShowHeadsets final : public IShowHeadsets {
public:
    // Registered for as long as it lives; the destructor withdraws the pointer, so none is left to
    // a destroyed object.
    ShowHeadsets() { SetShowHeadsets(this); }
    ~ShowHeadsets() override { SetShowHeadsets(nullptr); }

    void Add(std::string address) {
        const std::scoped_lock lock(mutex);
        addresses.insert(std::move(address));
        // Raised once the address is in, so whoever sees the new number also finds the address.
        // Adding an address again raises it too.
        ++version;
    }
    bool IsOwn(std::string_view address) const override { return address == "10.0.0.1"; }
    bool IsRemembered(std::string_view address) const override { return address == "10.0.0.10"; }
    bool IsShowHeadset(std::string_view address) const override {
        const std::scoped_lock lock(mutex);
        return addresses.contains(std::string(address));
    }
    std::uint64_t Version() const override { return version; }

private:
    mutable std::mutex mutex;
    std::set<std::string> addresses;
    std::atomic<std::uint64_t> version = 0;
};

class LogStandingTest : public LogCollectorTest {
protected:
    // Beyond the budgets of the addresses, as if they had room for every line.
    static void Outside(const std::string& address, const std::string& message, int count = 1) {
        // What is written while this object lives counts as caused by the address. It needs a
        // name, since a temporary would end before the loop.
        const EngineLog::OutsideCause cause(address);
        for (int index = 0; index < count; ++index) EngineLog::Write(LogLevel::Info, message);
    }

    // The messages in the order the dispatcher takes them.
    static std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        for (const LogEntry& entry : Drain()) messages.push_back(entry.Message);
        return messages;
    }
    static std::ptrdiff_t Position(const std::vector<std::string>& messages, std::string_view message) {
        // A missing message gives the size of the list, which fails the upper bounds in the tests
        // as long as the list is longer than they are.
        return std::ranges::find(messages, message) - messages.begin();
    }

    ShowHeadsets headsets;
};

// Strangers from many addresses flood the queue: their lines make way first, all of them together, and neither the
// tablet's own lines (those that its own address causes too) nor a headset's wait behind them.
TEST_F(LogStandingTest, AStrangersFloodNeitherCostsNorDelaysOwnOrHeadsetLines) {
    headsets.Add("10.0.0.11");
    DebugConsole::LogInfo(LogScope::System, "own first");
    Outside("10.0.0.11", "headset first");
    for (int address = 0; address < 2000; ++address)
        Outside(Format("10.1.{0}.{1}", address / 250, address % 250), "stranger", MaxQueuedEntries / 2000);
    DebugConsole::LogInfo(LogScope::System, "own last");
    Outside("10.0.0.1", "own fetch");
    Outside("10.0.0.11", "headset last");

    const std::vector<std::string> messages = Messages();
    EXPECT_THAT(
        std::vector(messages.begin(), messages.begin() + 6),
        testing::ElementsAre(Format("ApplicationLogCollector: {0} log entries caused by other devices were dropped",
                                    MaxQueuedEntries - MaxQueuedStrangerEntries),
                             "own first", "own last", "own fetch", "headset first", "headset last"));
    EXPECT_EQ(std::ranges::count(messages, "stranger"), MaxQueuedStrangerEntries);
}

// Under a steady flood of strangers the count of their dropped lines is told every few seconds, not at every frame:
// the one entry a frame still goes to real lines.
TEST_F(LogStandingTest, ASteadyFloodIsToldFoldedAndLeavesTheFramesToRealLines) {
    ManualTime time;
    // The strangers' share is full from the start, so the two lines of each frame push two others
    // out.
    Outside("10.2.0.1", "stranger", MaxQueuedStrangerEntries);
    constexpr int Frames = 600;
    int warnings = 0;
    int own = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        Outside("10.2.0.1", "stranger", 2);
        DebugConsole::LogInfo(LogScope::System, "own");
        const std::string message = GetLogEntry().value().Message;
        warnings += message.starts_with("ApplicationLogCollector:") ? 1 : 0;
        own += message == "own" ? 1 : 0;
        time.Advance(Seconds(1.0 / 60));
    }
    // The frames cover 10 s, so three warnings are one every few seconds. The sum shows that no
    // frame went to a stranger's line.
    EXPECT_LE(warnings, 3);
    EXPECT_EQ(own + warnings, Frames);
    const std::vector<std::string> rest = Messages();
    EXPECT_EQ(rest.back(), "stranger");
    // What was dropped since the last warning is still told, just before the last waiting line.
    EXPECT_TRUE(rest[rest.size() - 2].starts_with("ApplicationLogCollector:"));
}

// Headsets take their turns address by address: one's burst never holds back another's line, and each keeps its
// order. One that floods loses its own oldest lines, not another's.
TEST_F(LogStandingTest, HeadsetsTakeTheirTurnsAndAFlooderLosesOnlyItsOwnLines) {
    for (const auto* address : {"10.0.0.11", "10.0.0.12", "10.0.0.13"}) headsets.Add(address);
    for (std::size_t index = 0; index < 2 * MaxQueuedHeadsetEntries; ++index)
        Outside("10.0.0.11", Format("burst {0}", index));
    Outside("10.0.0.12", "second 1");
    Outside("10.0.0.13", "third 1");
    Outside("10.0.0.12", "second 2");

    const std::vector<std::string> messages = Messages();
    // For MaxQueuedHeadsetEntries places there came twice as many lines and three more. So that
    // number plus three are dropped, all from the burst, and the notice adds one entry.
    ASSERT_EQ(messages.size(), MaxQueuedHeadsetEntries + 1);
    EXPECT_EQ(messages[0], Format("ApplicationLogCollector: {0} log entries caused by other devices were dropped",
                                  MaxQueuedHeadsetEntries + 3));
    // The notice has place 0. A round takes one line from each of the three addresses, so the
    // first fills places 1 to 3 and the second 4 to 6.
    EXPECT_LE(Position(messages, "second 2"), 6);
    EXPECT_LT(Position(messages, "second 1"), Position(messages, "second 2"));
    EXPECT_LE(Position(messages, "third 1"), 6);
    std::vector<std::string> burst;
    std::ranges::copy_if(messages, std::back_inserter(burst),
                         [](const auto& each) { return each.starts_with("burst"); });
    ASSERT_EQ(burst.size(), MaxQueuedHeadsetEntries - 3);
    EXPECT_EQ(burst.front(), Format("burst {0}", MaxQueuedHeadsetEntries + 3));
    // Compared as numbers, since as text "burst 10" would come before "burst 9"; the number begins
    // after six characters.
    EXPECT_TRUE(std::ranges::is_sorted(burst, {}, [](const std::string& each) { return std::stoi(each.substr(6)); }));
}

// Devices that only identified themselves, however many, take every other entry together: a remembered headset's
// burst is not spread over all their turns.
TEST_F(LogStandingTest, ARememberedHeadsetTakesTurnsWithAllDevicesThatOnlyIdentifiedTogether) {
    constexpr int Identified = 30;
    constexpr int Burst = 20;
    headsets.Add("10.0.0.10");
    for (int device = 0; device < Identified; ++device) {
        const std::string address = Format("10.0.2.{0}", device);
        headsets.Add(address);
        Outside(address, "identified", 50);
    }
    for (int index = 0; index < Burst; ++index) Outside("10.0.0.10", Format("remembered {0}", index));
    // With every other entry its own, 20 lines end within the first 40. With one turn for each of
    // the 31 addresses they would need about 620.
    EXPECT_LE(Position(Messages(), Format("remembered {0}", Burst - 1)), 2 * Burst);
}

// A headset's first lines come before its identity, while it is still a stranger; once it is a headset they stand
// with its later ones, in order. It has just come, so a known headset's lines go first.
TEST_F(LogStandingTest, AHeadsetsLinesFromBeforeItsIdentityStandWithItsLaterOnes) {
    headsets.Add("10.0.0.11");
    Outside("10.0.0.11", "earlier");
    Drain();
    Outside("10.0.0.12", "stranger");
    Outside("10.0.0.13", "connected");
    // The line "connected" is in the queue already, so its standing cannot be fixed for good when
    // it is written.
    headsets.Add("10.0.0.13");
    Outside("10.0.0.13", "identified");
    Outside("10.0.0.11", "known");
    EXPECT_THAT(Messages(), testing::ElementsAre("known", "connected", "identified", "stranger"));
}

TEST_F(LogCollectorTest, AValueWithoutALabelWarnsAndShowsItsName) {
    EXPECT_EQ(LogScopeExtensions::ToLocalizationKey(LogScope::UI), "Info/Tabs/General/Logs/UI");
    EXPECT_EQ(LogScopeExtensions::ToLocalizationKey(LogScope::BuildPipeline), "BuildPipeline");
    // This value has no name, so its number is shown; it causes the second of the two warnings.
    EXPECT_EQ(LogLevelExtensions::ToLocalizationKey(LogLevel{}), "0");
    EXPECT_TRUE(log.Contains("Missing LogScope localization key: BuildPipeline"));
    EXPECT_EQ(log.Count("Missing"), 2);
}

}  // namespace
}  // namespace corvane
