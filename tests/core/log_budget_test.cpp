/*
 * Checks how log lines caused from outside are limited by source and how those left out are
 * counted. LogBudget is handed the time with each call, so its tests need no clock; OutsideLog
 * puts budgets in front of the console, and its tests move a ManualTime instead. A count of
 * left-out lines reaches the reader with an admitted line or through a later sweep, and never
 * twice.
 */
#include "core/logging/log_budget.h"

#include <gmock/gmock.h>

#include "core/logging/application_log_collector.h"
#include "core/logging/debug_console.h"
#include "core/logging/outside_log.h"
#include "engine/time/clock.h"
#include "support/log_capture.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

constexpr LogBudget::Limits SmallLimits{.Burst = 3, .PerSecond = 2, .FoldInterval = 10s, .MaxSources = 2};

// Lines admitted at each moment, and the counts told then.
struct Outcome {
    int Admitted = 0;
    std::uint64_t Told = 0;
};

Outcome TakeMany(LogBudget& budget, std::string_view source, int count, Seconds now) {
    Outcome outcome;
    for (int index = 0; index < count; ++index) {
        const auto verdict = budget.Take(source, now);
        outcome.Admitted += verdict.IsAdmitted ? 1 : 0;
        // The counts are summed rather than taken from the last verdict, so one told twice makes
        // the total too large.
        outcome.Told += verdict.LeftOut;
    }
    return outcome;
}

TEST(LogBudget, ASourceWritesItsBurstAndThenWhatRefillsAndEachLeftOutLineIsToldOnce) {
    LogBudget budget(SmallLimits);
    struct Step {
        Seconds Now;
        int Lines;
        int Admitted;
        std::uint64_t Told;
    };
    const Step steps[] = {
        {0s, 5, 3, 0},    // the burst; two left out
        {0.5s, 3, 1, 0},  // one line came back; two more left out
        {1.5s, 1, 1, 0},  // two came back
        {10s, 1, 1, 4},   // the fold interval has passed: the count is told with the next line
        {10s, 40, 2, 0},  // refilled no further than the burst
    };
    for (const auto& [now, lines, admitted, told] : steps) {
        const Outcome outcome = TakeMany(budget, "10.0.0.5", lines, now);
        EXPECT_EQ(outcome.Admitted, admitted) << now.count();
        EXPECT_EQ(outcome.Told, told) << now.count();
    }
    // Of the 40 lines at 10 s two were admitted, which leaves 38 to tell. A count was last told at
    // 10 s, so with a fold interval of 10 s the next falls due at 20 s, not at 19 s.
    EXPECT_THAT(budget.TakeOverdue(19s), testing::IsEmpty());
    const auto overdue = budget.TakeOverdue(20s);
    ASSERT_EQ(overdue.size(), 1);
    EXPECT_EQ(overdue[0].Count, 38);
    EXPECT_THAT(budget.TakeOverdue(30s), testing::IsEmpty());
}

TEST(LogBudget, SourcesBeyondTheTableShareOneBudgetUntilTheSweepForgetsThoseAsGoodAsNew) {
    LogBudget budget(SmallLimits);
    EXPECT_EQ(TakeMany(budget, "a", 10, 0s).Admitted, 3);
    EXPECT_EQ(TakeMany(budget, "b", 3, 0s).Admitted, 3);
    // The table holds two sources, so these fall to the shared budget: four lines against a burst
    // of 3, whichever of the two calls runs first.
    EXPECT_EQ(TakeMany(budget, "c", 2, 0s).Admitted + TakeMany(budget, "d", 2, 0s).Admitted, 3);

    const auto overdue = budget.TakeOverdue(10s);
    ASSERT_EQ(overdue.size(), 2);
    EXPECT_EQ(std::tie(overdue[0].Source, overdue[0].Count), std::tuple("a", 7));
    EXPECT_EQ(std::tie(overdue[1].Source, overdue[1].Count), std::tuple(LogBudget::SharedSource, 1));
    // In 10 s each budget could regain 20 lines, so all are full again and their places free.
    // Sharing one budget, these two sources would get 3 lines together, not 6.
    EXPECT_EQ(TakeMany(budget, "e", 3, 10.5s).Admitted + TakeMany(budget, "f", 3, 10.5s).Admitted, 6);
}

class OutsideLogTest : public testing::Test {
protected:
    OutsideLogTest() {
        ApplicationLogCollector::Attach();
        while (ApplicationLogCollector::GetLogEntry()) {
        }
    }

    static void Request(std::string_view address) {
        // The line is made inside the callback, so that Write can decide by the address first.
        OutsideLog::Write(address,
                          [&] { DebugConsole::LogInfo(LogScope::Networking, Format("request of {0}", address)); });
    }

    ManualTime time;
    LogCapture log;
};

TEST_F(OutsideLogTest, AFloodFromOneAddressIsFoldedIntoOneLineAndCostsNoOtherLine) {
    constexpr int Flood = 10'000;
    const auto burst = static_cast<int>(OutsideLog::AddressLimits.Burst);
    // The clock stands still during the loop, so nothing refills and just the burst gets through.
    // The own lines do not pass through OutsideLog; the indexes 0, 1000 and on to 9000 give ten of
    // them.
    for (int index = 0; index < Flood; ++index) {
        Request("10.1.1.1");
        if (index % 1000 == 0) DebugConsole::LogInfo(LogScope::System, "own");
    }
    Request("10.1.1.2");
    EXPECT_EQ(log.Count("request of 10.1.1.1"), burst);
    EXPECT_EQ(log.Count("request of 10.1.1.2"), 1);
    EXPECT_EQ(log.Count("own"), Flood / 1000);

    time.Advance(OutsideLog::AddressLimits.FoldInterval);
    OutsideLog::TellLeftOut();
    OutsideLog::TellLeftOut();
    EXPECT_EQ(log.Count("Left out"), 1);
    EXPECT_TRUE(log.Contains(Format("Left out {0} log lines caused by 10.1.1.1", Flood - burst)));
    // The budget has refilled meanwhile.
    Request("10.1.1.1");
    EXPECT_EQ(log.Count("request of 10.1.1.1"), burst + 1);
}

TEST(OutsideLog, QuotesTextWholeUpToFarBeyondAnyPathAndMarksACut) {
    const std::string limit(OutsideLog::MaxQuotedBytes, 'p');
    EXPECT_EQ(OutsideLog::Quoted("/catalog.json"), "/catalog.json");
    EXPECT_EQ(OutsideLog::Quoted(limit), limit);
    EXPECT_EQ(OutsideLog::Quoted(limit + "tail"), limit + Format("... (cut, {0} bytes in all)", limit.size() + 4));
    // Never within a character of two bytes.
    const std::string cut = OutsideLog::Quoted(std::string(OutsideLog::MaxQuotedBytes - 1, 'p') + "\xC3\xA9 more");
    // The first byte of the character would just fit and the second would not, so the cut moves
    // back by one.
    EXPECT_THAT(cut, testing::StartsWith(std::string(OutsideLog::MaxQuotedBytes - 1, 'p') + "..."));

    const std::pair<std::string_view, std::string_view> endPoints[] = {
        {"10.0.0.7:5123", "10.0.0.7"}, {"[fe80::1]:80", "fe80::1"}, {"fe80::1", "fe80::1"}, {"host", "host"}};
    // A bare fe80::1 has colons but no port, so the last colon alone does not mark one.
    for (const auto& [endPoint, address] : endPoints) EXPECT_EQ(OutsideLog::AddressOf(endPoint), address);
}

}  // namespace
}  // namespace corvane
