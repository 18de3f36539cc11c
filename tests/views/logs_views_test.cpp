/*
 * Sends log messages from up to three headsets into the remote logs view and checks its rows,
 * counters, detail text and headset dropdown. Messages arrive through the report signal, while
 * connections come from the client list in the store. Rows reads the list's data and Row the items
 * on screen, so a test can tell what is kept from what is visible.
 */
#include "engine/text/format.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/mock_server.h"
#include "ui/ui_fixture.h"
#include "views/logs/remote_logs_view.h"

namespace corvane {
namespace {

using namespace testing;

class LogsViewTest : public UiTest {
protected:
    LogsViewTest() {
        Provide<INetworkServerMessageReceiver>(reports);
        view.Initialize();
        view.Activate();
        // Rows are 52 high, so ten of them fit.
        list.SetViewportExtent(520);
        Connect("a");
    }

    // A letter for each connected headset. All have the same address, and so the same name.
    void Connect(std::string_view ids) {
        std::vector<VeloraClientInfo> clients;
        for (const char id : std::string_view("abc")) {
            // A headset that is not named stays in the list as disconnected.
            const auto status = ids.find(id) == ids.npos ? ConnectionStatus::Disconnected : ConnectionStatus::Connected;
            clients.push_back({.ClientId = {id}, .IpAddress = "10.0.0.11", .ConnectionStatus = status});
        }
        OrinRedux::Dispatch(NetworkClientInfoListStateActions::SetClientInfoList(clients));
        Frames();
    }

    void Send(const std::string& message, LogLevel level = LogLevel::Info, LogScope scope = LogScope::System,
              const std::string& from = "a") {
        reports.Logs.Emit({{from}, {level, scope, message, "at " + message}});
    }

    void Flood(int first, int count) {
        for (int i = first; i < first + count; ++i) Send(std::to_string(i));
        Frames();
    }

    std::vector<std::string> Rows() {
        Frames();
        std::vector<std::string> rows;
        // A count of zero marks an entry that is not collapsed.
        for (const auto& [entry, count] : list.Data())
            rows.push_back(Format(count ? "{0}*{1}" : "{0}", entry->Message, count));
        return rows;
    }

    // The row on screen that shows the message; null if none does.
    Control* Row(const std::string& message) {
        for (auto* item : list.Find("items").Children()) {
            if (item->IsActiveSelf() && item->Find<Label>("logMessageText").Text() == message) return item;
        }
        return nullptr;
    }

    void Tap(std::string_view toggle) { view.Find<Toggle>(toggle).Click(); }
    std::string Text(std::string_view label) { return view.Find<Label>(label).Text(); }

    HeadsetReports reports;
    RemoteLogsView view;
    LogsScrollView& list = view.Find<LogsScrollView>("logsScrollView");
};

TEST_F(LogsViewTest, FiltersCountsCollapsesAndClears) {
    Send("tick");
    Send("lost", LogLevel::Error, LogScope::Networking);
    Send("tick");
    Send("plain", LogLevel{});
    Send("packed", LogLevel::Info, LogScope::BuildPipeline);
    EXPECT_THAT(Rows(), ElementsAre("tick", "lost", "tick", "plain"));
    Tap("collapseToggle");
    Send("tick");
    EXPECT_THAT(Rows(), ElementsAre("tick*3", "lost*1", "plain*1"));

    Tap("visibilityToggle");
    // Six messages were sent, and the four of level Info are three ticks and packed: the counters
    // include packed although its scope keeps it out of the rows.
    EXPECT_EQ(Text("logsAmountDisplay"), "6");
    EXPECT_EQ(Text("InfoFilterToggle/amountDisplay"), "4");
    EXPECT_FALSE(view.Find("VehicleFilterToggle").IsActiveSelf());
    Tap("InfoFilterToggle");
    EXPECT_THAT(Rows(), ElementsAre("lost*1", "plain*1"));
    Tap("NetworkingFilterToggle");
    Tap("InfoFilterToggle");
    EXPECT_THAT(Rows(), ElementsAre("tick*3", "plain*1"));

    view.Find<Button>("clearButton").Click();
    Send("tick");
    EXPECT_THAT(Rows(), ElementsAre("tick*1"));
}

TEST_F(LogsViewTest, AFloodIsBoundedAndLeavesAReaderWithTheirRowAndSelection) {
    Flood(0, 5000);
    ASSERT_TRUE(Row("4999"));
    // Scrolls away from the end, so the list stops following. The next 2000 messages push out as
    // many old ones, and row 3001 moves up by 2000 places, but it must stay on screen and
    // selected.
    list.SetOffset(3000 * 52);
    Frames();
    Row("3001")->Find<Toggle>("toggle").Click();

    Flood(5000, 2000);
    EXPECT_EQ(list.Data().size(), LogHistory::MaxEntries);
    EXPECT_LE(list.PoolSize(), 12);
    ASSERT_TRUE(Row("3001"));
    EXPECT_TRUE(Row("3001")->Find<Toggle>("toggle").IsOn());
    EXPECT_EQ(Text("stackTraceText"), "3001\n\nat 3001");

    Tap("collapseToggle");
    EXPECT_EQ(Text("stackTraceText"), "");
    EXPECT_EQ(Rows().front(), "2000*1");

    for (int i = 0; i < 100; ++i) Send(std::string(100'000, 'x'));
    Frames();
    ASSERT_EQ(list.Data().size(), 1);
    // Each entry takes 200,003 bytes: 100,000 for the message and 100,003 for the trace, which has
    // "at " in front. The count of the single collapsed row tells how many the byte limit let
    // stay.
    EXPECT_EQ(list.Data()[0].Count, LogHistory::MaxBytes / 200'003);
}

TEST_F(LogsViewTest, AMessageStaysOnItsRow) {
    // The line break is shown as a backslash and an n, so the second half cannot pass for an entry
    // of its own, in the row or in the details.
    Send("one\n09:08:07 [Error] (System): forged");
    Frames();
    Control* row = Row("one\\n09:08:07 [Error] (System): forged");
    ASSERT_TRUE(row);
    row->Find<Toggle>("toggle").Click();
    EXPECT_THAT(Text("stackTraceText"), StartsWith("one\\n09:08:07 [Error] (System): forged\n\n"));
}

TEST_F(LogsViewTest, GoesOnFollowingWhenTheListLosesRoom) {
    Flood(0, 15);
    // Half the height shows five rows. The offset of 5 * 52 = 260 was the end for ten rows, but
    // the end is now at 520, and the list must still count as following.
    list.Receive("measureViewport", 260);
    Flood(15, 5);
    EXPECT_TRUE(Row("19"));
}

TEST_F(LogsViewTest, ShowingARowLogsNothingWhateverItsScopeAndFollowsTheLanguage) {
    log.Clear();
    // A scope without a name shows its number, and drawing the row must not write to the
    // application's own log.
    Send("odd", LogLevel{}, LogScope{5});
    Send("usual", LogLevel::Info, LogScope::Vehicle);
    Frames(2);
    EXPECT_EQ(Row("odd")->Find<Label>("logScopeText").Text(), "[5]");
    EXPECT_THAT(log.Lines(), IsEmpty());

    SetLanguage(VeloraLocaleType::DE);
    Frames();
    EXPECT_EQ(Row("usual")->Find<Label>("logScopeText").Text(), "[Fahrzeug]");
}

TEST_F(LogsViewTest, EachOptionKeepsItsOwnHeadsetEvenWhenTheirNamesAreAlike) {
    auto& dropdown = view.Find<Dropdown>("clientDropdown");
    for (const auto* id : {"a", "b", "c"}) Send(id, LogLevel::Info, LogScope::System, id);
    Connect("abc");
    EXPECT_THAT(Rows(), ElementsAre("a"));
    dropdown.Choose(2);
    EXPECT_THAT(Rows(), ElementsAre("c"));

    // Two options are left, so index 2 is gone; c now stands at index 1 and is still shown.
    Connect("ac");
    EXPECT_THAT(Rows(), ElementsAre("c"));
    dropdown.Choose(0);
    EXPECT_THAT(Rows(), ElementsAre("a"));

    Connect("");
    EXPECT_THAT(dropdown.Options(), IsEmpty());
    EXPECT_THAT(Rows(), IsEmpty());
    // Disconnecting dropped the earlier messages, but one that arrives before the headset is
    // listed as connected again is kept.
    Send("back");
    Connect("a");
    EXPECT_THAT(Rows(), ElementsAre("back"));

    // The option shown keeps its place when one before it goes, and so shows the headset after it.
    for (const auto* id : {"b", "c"}) Send(id, LogLevel::Info, LogScope::System, id);
    Connect("abc");
    dropdown.Choose(1);
    EXPECT_THAT(Rows(), ElementsAre("b"));
    Connect("bc");
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_THAT(Rows(), ElementsAre("c"));
}

}  // namespace
}  // namespace corvane
