#include <gmock/gmock.h>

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
    const ManualTime time;
    for (const LogLevel level : {LogLevel::Success, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        for (const LogScope scope : EnumValues<LogScope>()) {
            DebugConsole::Log(level, scope, "Class: two (whole)\nlines {0}");
            EXPECT_THAT(Drain(), testing::ElementsAre(LogEntry{level, scope, "Class: two (whole)\nlines {0}"}));
        }
    }
    DebugConsole::Log(LogLevel::None, LogScope::UI, "Text");
    EXPECT_EQ(log.Lines().back(), "<color=#FFFFFF>Info <b>(UI)</b>: Text</color>");
    EXPECT_EQ(GetLogEntry()->FormattedMessage(), Clock::LocalNow().ToString("HH:mm:ss") + " [Info] (UI): Text");
}

TEST(ParseLog, ReadsThreePiecesAndKeepsAllElseAsItIs) {
    constexpr auto AsReceived = "";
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
        const std::jthread first(write, LogScope::Assets);
        const std::jthread second(write, LogScope::UI);
    }
    std::map<LogScope, int> next;
    for (const LogEntry& entry : Drain()) ASSERT_EQ(entry.Message, std::to_string(next[entry.LogScope]++));
    EXPECT_EQ(next[LogScope::Assets] + next[LogScope::UI], 1000);
}

TEST_F(LogCollectorTest, AQueueThatNobodyEmptiesDropsItsOldestAndSaysSo) {
    for (char mark = 'a'; mark <= 'f'; ++mark) {
        EngineLog::Write(LogLevel::Info, std::string(1, mark), std::string(MaxQueuedBytes / 4 - 1, ' '));
    }
    const std::vector<LogEntry> entries = Drain();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0].Message, "ApplicationLogCollector: 2 log entries were dropped");
    EXPECT_EQ(entries[1].Message + entries[4].Message, "cf");
}

// Lines that other devices cause make way first, and never for one another beyond their share.
TEST_F(LogCollectorTest, AFloodOfOutsideLinesNeverCostsALineOfTheApplicationsOwn) {
    const auto outside = [](int count) {
        const EngineLog::OutsideCause cause;
        for (int index = 0; index < count; ++index) EngineLog::Write(LogLevel::Info, "request");
    };
    DebugConsole::LogInfo(LogScope::System, "own first");
    outside(MaxQueuedEntries);
    DebugConsole::LogInfo(LogScope::System, "own between");
    outside(10);
    DebugConsole::LogInfo(LogScope::System, "own last");

    const std::vector<LogEntry> entries = Drain();
    std::vector<std::string> own;
    for (const LogEntry& entry : entries) {
        if (entry.Message != "request") own.push_back(entry.Message);
    }
    EXPECT_THAT(own, testing::ElementsAre(
                         Format("ApplicationLogCollector: {0} log entries caused by other devices were dropped",
                                MaxQueuedEntries - MaxQueuedOutsideEntries + 10),
                         "own first", "own between", "own last"));
    EXPECT_EQ(entries.size(), MaxQueuedOutsideEntries + own.size());
    EXPECT_EQ(entries.back().Message, "own last") << "the order of coming is kept";
}

TEST_F(LogCollectorTest, AValueWithoutALabelWarnsAndShowsItsName) {
    EXPECT_EQ(LogScopeExtensions::ToLocalizationKey(LogScope::UI), "Info/Tabs/General/Logs/UI");
    EXPECT_EQ(LogScopeExtensions::ToLocalizationKey(LogScope::BuildPipeline), "BuildPipeline");
    EXPECT_EQ(LogLevelExtensions::ToLocalizationKey(LogLevel{}), "0");
    EXPECT_TRUE(log.Contains("Missing LogScope localization key: BuildPipeline"));
    EXPECT_EQ(log.Count("Missing"), 2);
}

}  // namespace
}  // namespace corvane
