/*
 * Tests the tablet's list of known headsets, mostly by dispatching its actions to the store. A
 * headset enters the list by discovery or by identity, and later reports find it by its client id.
 * The tests compare whole records, so a report that changed a wrong field or a wrong headset would
 * show. The toasts and the log are checked too, as they are how arrivals and ignored ids become
 * visible.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "state/show_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using namespace NetworkClientInfoListStateActions;
using Toast = RecordedToasts::Toast;

class ClientListTest : public ShowTest {
protected:
    static const std::vector<VeloraClientInfo>& Clients() {
        return State().NetworkClientInfoListState.NetworkClientInfos;
    }
};

TEST_F(ClientListTest, DiscoveryAddsAHeadsetOnceAndKeepsItUpToDate) {
    OrinRedux::Dispatch(
        AddOrUpdateClientByDiscovery({.ClientId = "a", .IpAddress = "10.0.0.7", .BuildVersion = "1.0.0"}, 3));
    ASSERT_EQ(Clients().size(), 1u);
    // The number is the last part of the address, 7 from 10.0.0.7.
    EXPECT_EQ(Clients()[0].DisplayName(), "Headset #7");
    EXPECT_TRUE(Clients()[0].IsActivelyDiscovering);
    EXPECT_EQ(Clients()[0].TimeLastDiscoveryRequest, 3);

    actions.RequestSetClientUpdateFlag("a", true);
    DiscoveryRequest request{.ClientId = "a", .IpAddress = "10.0.0.8", .BuildVersion = "1.1.0"};
    OrinRedux::Dispatch(AddOrUpdateClientByDiscovery(request, 6));
    // The update flag is not part of a discovery request, so a later discovery must leave it set.
    EXPECT_TRUE(Clients()[0].ShouldUpdate);

    request.UpdateStatus = UpdateStatus::Failed;
    request.UpdateError = "No space";
    OrinRedux::Dispatch(AddOrUpdateClientByDiscovery(request, 9));
    const VeloraClientInfo expected{.ClientId = "a",
                                    .IpAddress = "10.0.0.8",
                                    .ClientVersion = "1.1.0",
                                    .IsActivelyDiscovering = true,
                                    .UpdateStatus = UpdateStatus::Failed,
                                    .UpdateError = "No space"};
    EXPECT_THAT(Clients(), ElementsAre(expected));
    // Checked on its own, because the comparison of records passes although the expected one has
    // no such time.
    EXPECT_EQ(Clients()[0].TimeLastDiscoveryRequest, 9);
    EXPECT_THAT(toasts.Shown, ElementsAre(Toast{ToastType::Info, "Toasts/Network/ClientDiscovered", "#7"}));
}

// Requests with ever new ids, as anyone on the network can send them.
TEST_F(ClientListTest, AFloodOfStrangersFillsTheListOnlyToItsBound) {
    constexpr auto Bound = NetworkClientInfoListState::MaxDiscoveredClients;
    // This headset is in the list before the strangers come, and it is not connected. It has to
    // keep its place and its updates even so.
    AddHeadset("a", "10.0.0.1", ConnectionStatus::Disconnected);
    for (int i = 0; i < 2000; ++i) {
        OrinRedux::Dispatch(AddOrUpdateClientByDiscovery({.ClientId = fmt::format("stranger-{}", i)}, 1));
    }
    // A full list must still accept news about a headset it already holds.
    OrinRedux::Dispatch(AddOrUpdateClientByDiscovery({.ClientId = "a", .IpAddress = "10.0.0.9"}, 2));
    ASSERT_EQ(Clients().size(), Bound);
    EXPECT_EQ(Clients()[0].IpAddress, "10.0.0.9");
    // Strangers that find no room must not raise toasts either, or the flood would move from the
    // list to the screen.
    EXPECT_LE(toasts.Shown.size(), Bound);

    // Removing a record makes room again, and the next newcomer is added at the end.
    OrinRedux::Dispatch(RemoveClient("stranger-0"));
    OrinRedux::Dispatch(AddOrUpdateClientByDiscovery({.ClientId = "b"}, 3));
    EXPECT_EQ(Clients().back().ClientId, "b");
}

TEST_F(ClientListTest, OnlyConnectingAndDisconnectingAreAnnounced) {
    OrinRedux::Dispatch(AddOrUpdateClientByIdentity({.ClientId = "a", .IpAddress = "10.0.0.23"}));
    // An identity alone does not mark the headset as discovering, unlike a discovery request.
    EXPECT_FALSE(Clients().at(0).IsActivelyDiscovering);
    using enum ConnectionStatus;
    for (const auto status : {Connecting, Connected, Disconnected})
        OrinRedux::Dispatch(SetClientConnectionState("a", status));

    // The list is exact: neither the new record nor the Connecting state raises a toast.
    EXPECT_THAT(toasts.Shown, ElementsAre(Toast{ToastType::Success, "Toasts/Network/ClientConnected", "#23"},
                                          Toast{ToastType::Info, "Toasts/Network/ClientDisconnected", "#23"}));
}

TEST_F(ClientListTest, BlankAndUnknownIdsChangeNoRecord) {
    AddHeadset("a", "10.0.0.1");
    // Here auto makes a copy, not a reference, so the later comparison is with the list as it was.
    const auto before = Clients();
    OrinRedux::Dispatch(AddOrUpdateClientByDiscovery({.ClientId = "   "}, 1));
    OrinRedux::Dispatch(AddOrUpdateClientByIdentity({}));
    OrinRedux::Dispatch(SetClientFloorHeight("b", 1.7f));
    OrinRedux::Dispatch(RemoveClient("b"));

    EXPECT_EQ(Clients(), before);
    // An id of spaces counts as empty, so the blank discovery and the default identity give the
    // same message.
    EXPECT_EQ(log.Count("Failed to create ManagedClientConnection: ClientId empty"), 2);
    EXPECT_TRUE(log.Contains("NetworkClientInfoListStateActions.CheckedGetClient: ClientId 'b' not found"));
    EXPECT_TRUE(log.Contains("NetworkClientInfoListStateActions.RemoveClient: ClientId 'b' not found"));
}

TEST_F(ClientListTest, ReportsAndRemovalReachOnlyTheirHeadset) {
    // The headsets share one address on purpose: reports must find their record by id.
    for (const char* id : {"a", "b", "c"}) AddHeadset(id, "10.0.0.1");
    const VeloraClientInfo untouched = Clients()[2];
    VeloraClientInfo expected = Clients()[1];
    expected.IsBatteryCharging = true;
    // The assignment inside the argument sends a value and notes it in the expected record in one
    // go, so the two cannot drift apart.
    actions.RequestSetClientBatteryData("b", expected.BatteryLevel = 80, true);
    actions.RequestSetHeadsetFloorHeight("b", expected.FloorHeight = 1.7f);
    actions.RequestSetClientAssetSyncStatus("b", expected.AssetSyncStatus = AssetSyncStatus::Downloading);
    actions.RequestSetClientAssetSyncProgress("b", expected.AssetSyncProgress = 50);
    actions.RequestSetClientFirmwareVersion("b", expected.FirmwareVersion = "5.15.5");
    actions.RequestSetClientFirmwareUpdateState("b",
                                                expected.FirmwareUpdateState = {FirmwareUpdateStatus::Verifying, 42});
    actions.RequestSetClientCalibrationPhase("b", expected.CalibrationPhase = CalibrationPhase::Success);
    OrinRedux::Dispatch(RemoveClient("a"));

    // With "a" gone, "b" moves to the front and "c" follows, still equal to the copy made before
    // the reports.
    EXPECT_THAT(Clients(), ElementsAre(expected, untouched));
    // Near 50 a float moves in steps of about 0.000004, so this does change the number, and
    // equality has to tolerate it. A further 0.01 must count as a difference.
    expected.AssetSyncProgress += 0.00001f;
    EXPECT_EQ(Clients()[0], expected);
    expected.AssetSyncProgress += 0.01f;
    EXPECT_NE(Clients()[0], expected);
}

}  // namespace
}  // namespace corvane
