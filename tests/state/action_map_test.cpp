/*
 * Checks what the two action maps do with a request. The tablet's map changes the shared state
 * directly and, for some requests, also sends commands through the network server, which is a mock
 * here. The headset's map turns most of the tested requests into messages for the tablet, which
 * RecordedRequests collects, and leaves its own state alone. Many checks follow a request without
 * a frame in between, since the state changes at once.
 */
#include <gmock/gmock.h>

#include "state/client_action_map.h"
#include "state/mock_server.h"
#include "state/network/client_contracts.h"
#include "state/network/server_contracts.h"
#include "state/show_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::VariantWith;

struct RecordedRequests final : IStateRequester {
    void SendStateRequest(const AnyRequestMsg& message) override { Sent.push_back(message); }

    std::vector<AnyRequestMsg> Sent;
};

class ActionMapTest : public ShowTest {
protected:
    ActionMapTest() { Provide<INetworkServerSender>(server); }

    // The ids are joined without a separator, so two sources at the same time would read "ab" and
    // fail the comparison.
    static std::string StreamingSources() {
        std::string ids;
        for (const auto& client : State().NetworkClientInfoListState.NetworkClientInfos) {
            if (client.IsVideoStreamingSource) ids += client.ClientId;
        }
        return ids;
    }

    // Being strict, the mock fails a test on any command that was not expected, so silence is
    // checked as well.
    testing::StrictMock<MockServer> server;
    RecordedRequests requests;
    ClientActionMap headset{&requests};
};

TEST_F(ActionMapTest, OnlyAnotherVehicleResetsTheVariant) {
    actions.RequestSetActiveVehicle("coupe");
    actions.RequestSetActiveVehicleModelVariant("sport");
    Frames();
    actions.RequestSetActiveVehicle("coupe");
    EXPECT_EQ(State().VehicleState.ActiveVehicleModelVariantId, "sport");
    // Asking for the current vehicle keeps the variant but still marks the state as changed. The
    // mark is read before another frame runs.
    EXPECT_TRUE(State().VehicleState.Changed);

    actions.RequestSetActiveVehicle("van");
    EXPECT_EQ(State().VehicleState.ActiveVehicleModelVariantId, "");
}

TEST_F(ActionMapTest, VolumeAndMuteOfAGroupAreIndependent) {
    actions.RequestSetVolume(AudioGroup::Video, 40);
    actions.RequestToggleMute(AudioGroup::Video, true);
    // Despite its name the request sets the value it is given: muting twice leaves the group
    // muted. The volume set afterwards does not lift the mute, and 120 is kept rather than cut to
    // 100.
    actions.RequestToggleMute(AudioGroup::Master, true);
    actions.RequestToggleMute(AudioGroup::Master, true);
    actions.RequestSetVolume(AudioGroup::Master, 120);

    const AudioState& audio = State().AudioState;
    EXPECT_EQ(audio.VideoAudio, (AudioGroupInfo{40, true}));
    EXPECT_EQ(audio.MasterAudio, (AudioGroupInfo{120, true}));
    EXPECT_EQ(audio.MusicAudio, (AudioGroupInfo{100, false}));
}

TEST_F(ActionMapTest, PosesAndLoadingStatesChangeOneEntry) {
    actions.RequestSetClientPose("a", {1, 0, 0}, {});
    actions.RequestSetClientPose("b", {2, 0, 0}, {});
    // A second pose for "a" replaces the first, so after "b" is removed one entry with x = 3 is
    // left.
    actions.RequestSetClientPose("a", {3, 0, 0}, {});
    OrinRedux::Dispatch(HeadsetPosesStateActions::RemoveClientPose("b"));
    ASSERT_EQ(State().HeadsetPosesState.HeadsetPoses.size(), 1u);
    EXPECT_EQ(State().HeadsetPosesState.HeadsetPoses.at("a").Position.x, 3);

    using enum AssetLoadingState;
    actions.RequestSetAllVehicleInfos({.VehicleInfos = {{"coupe"}, {"van"}}});
    actions.RequestSetVehicleLoadingState("van", Loaded);
    // An id outside the list must neither add a vehicle nor touch the others.
    actions.RequestSetVehicleLoadingState("unknown", Failed);
    EXPECT_THAT(State().VehicleInfoListState.VehicleInfos,
                ElementsAre(Field(&VehicleInfo::LoadingState, Unloaded), Field(&VehicleInfo::LoadingState, Loaded)));
}

TEST_F(ActionMapTest, UnflaggingAHeadsetFirstBidsItGoodbye) {
    // The order is the point: the disconnect has to be commanded before the flag is cleared.
    // Setting the flag sends no disconnect.
    const testing::InSequence inOrder;
    EXPECT_CALL(server, SetClientAutoConnectFlag("a", true));
    EXPECT_CALL(server, CommandClientDisconnect("a"));
    EXPECT_CALL(server, SetClientAutoConnectFlag("a", false));
    actions.RequestSetClientAutoConnectFlag("a", true);
    actions.RequestSetClientAutoConnectFlag("a", false);
}

TEST_F(ActionMapTest, ANewStreamingSourceStopsTheOldOne) {
    const auto isStop =
        VariantWith<HeadsetCastControlMsg>(Field(&HeadsetCastControlMsg::CastControlCmd, CastControlCmd::Stop));
    AddHeadset("a", "10.0.0.1");
    AddHeadset("b", "10.0.0.2");
    actions.RequestSetClientVideoStreamingFlag("a", true);
    // Naming the current source again must not stop it. No message is expected up to here, so a
    // stop would fail the test.
    actions.RequestSetClientVideoStreamingFlag("a", true);
    EXPECT_EQ(StreamingSources(), "a");

    // One stop is sent when "b" takes over, the other when "a" is unflagged although it is no
    // longer the source. The second must leave the flag of "b" in place.
    EXPECT_CALL(server, SendMessageToClient("a", isStop)).Times(2);
    actions.RequestSetClientVideoStreamingFlag("b", true);
    EXPECT_TRUE(log.Contains("Sending stop cast msg to '10.0.0.1'"));
    actions.RequestSetClientVideoStreamingFlag("a", false);
    EXPECT_EQ(StreamingSources(), "b");
}

TEST_F(ActionMapTest, AHeadsetAsksTheTabletAndLeavesItsOwnStateAlone) {
    headset.RequestSetVehicleExteriorColor("red");
    headset.RequestSetTriggerActive("door", true);
    headset.RequestSetClientBatteryData("a", 80, true);

    // The count is asserted first because the lines below index into the list. std::get throws if
    // a message is of another type.
    ASSERT_EQ(requests.Sent.size(), 3u);
    EXPECT_EQ(std::get<SetVehicleExteriorColorRequestMsg>(requests.Sent[0]).ColorId, "red");
    EXPECT_TRUE(std::get<SetTriggerActiveRequestMsg>(requests.Sent[1]).Active);
    EXPECT_EQ(std::get<SetClientBatteryDataRequestMsg>(requests.Sent[2]).BatteryLevel, 80);
    EXPECT_FALSE(State().Changed);
    EXPECT_THROW(ClientActionMap(nullptr), std::invalid_argument);
}

TEST_F(ActionMapTest, AHeadsetSetsOnlyItsLanguagesItself) {
    headset.RequestSetActiveVehicle("coupe");
    headset.RequestSetVehicleCameraSettings({1, 5});
    EXPECT_FALSE(State().Changed);
    // The list must hold exactly this one entry, so the refused camera settings are logged, but
    // not as an error.
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("The client should not SetActiveVehicle")));
    EXPECT_TRUE(log.Contains("Client should not set the CameraSettings!"));

    const VeloraLocale french{VeloraLocaleType::FR, "Français"};
    headset.RequestLocalizationSetAll({french}, french);
    EXPECT_EQ(State().LocalizationState.ActiveLocale.ToString(), "{FR - Français}");
    // The languages were applied locally. The list also shows that the two refused requests above
    // were not passed on to the tablet.
    EXPECT_THAT(requests.Sent, IsEmpty());
}

}  // namespace
}  // namespace corvane
