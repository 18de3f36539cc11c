// A peer that keeps sending what is refused must cost no memory, however long it goes on.

#include "core/network/network_constants.h"
#include "engine/text/format.h"
#include "net/network_fixtures.h"
#include "support/heap.h"

namespace corvane {
namespace {

template <class Role>
class RoguePeerTest : public Role {
protected:
    // Each round sends every bad packet and then what `ending` gives for the round, and waits until `isHandled` tells
    // that the round has been dealt with.
    void ExpectFlatMemory(ScriptedPeer& rogue, const std::function<std::vector<AnyMsg>(int)>& ending,
                          const std::function<bool(int)>& isHandled) {
        constexpr int Rounds = 200;
        const auto heapAfterRounds = [&] {
            for (int round = 0; round < Rounds; ++round) {
                for (const WireBytes& packet : BadPackets("rogue")) rogue.SendBytes(packet);
                ++sent;
                for (const AnyMsg& message : ending(sent)) rogue.Send(message);
                EXPECT_TRUE(this->RunUntil([&] { return isHandled(sent); }));
                this->log.Clear();
                rogue.Received.clear();
            }
            return HeapBytesInUse();
        };
        const long warm = heapAfterRounds();
        // Room for one round that the transport has yet to see acknowledged, but not for 32 bytes from every round.
        EXPECT_LT(heapAfterRounds() - warm, 32 * Rounds);
    }

private:
    int sent = 0;
};

using RogueHeadsetTest = RoguePeerTest<TabletTest>;
using RogueTabletTest = RoguePeerTest<HeadsetTest>;

TEST_F(RogueHeadsetTest, CostsTheTabletNoMemory) {
    ScriptedPeer& rogue = AddPeer("127.0.0.11");
    rogue.Connect();
    ASSERT_TRUE(RunUntil([&] { return rogue.IsConnected(); }));
    rogue.Send(ClientIdentityMsg{"rogue"});
    // A report for another headset is refused; the colour that follows comes back to every connection once the
    // tablet has dealt with all that came before it. The refusals' lines soon exceed the address's budget, so they
    // cannot tell when a round is done.
    const auto round = [](int number) {
        return std::vector<AnyMsg>{SetClientPoseRequestMsg{{}, Format("other-{0}", number)},
                                   SetVehicleExteriorColorRequestMsg{{}, Format("colour-{0}", number)}};
    };
    ExpectFlatMemory(rogue, round, [&](int number) {
        const auto updates = rogue.All<VehicleStateUpdateMsg>();
        return !updates.empty() && updates.back().State->ActiveExteriorColorId == Format("colour-{0}", number);
    });
}

// Devices that only identify themselves and leave: a second wave of the same ids finds the tablet as the first left it.
TEST_F(RogueHeadsetTest, AnIdentityCostsTheTabletNothingOnceItsConnectionHasEnded) {
    constexpr int Devices = 40;
    const auto heapAfterWave = [&] {
        std::vector<ScriptedPeer*> devices;
        for (int device = 0; device < Devices; ++device) {
            devices.push_back(&AddPeer(Format("127.0.1.{0}", device + 1)));
            devices.back()->Connect();
        }
        EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(devices, &ScriptedPeer::IsConnected); }));
        for (int device = 0; device < Devices; ++device)
            devices[device]->Send(ClientIdentityMsg{Format("device-{0}", device), "Device"});
        const auto connected = [&] {
            return std::ranges::count_if(Clients(), [](const auto& client) { return IsConnected(client.ClientId); });
        };
        EXPECT_TRUE(RunUntil([&] { return connected() == Devices; }));
        for (const ScriptedPeer* device : devices) RemovePeer(*device);
        EXPECT_TRUE(RunUntil([&] { return connected() == 0; }));
        // Until they have aged out of the list.
        Advance(Seconds(NetworkConstants::SecondsToRemoveClientAfterLastDiscoveryRequest + 1));
        EXPECT_TRUE(Clients().empty());
        log.Clear();
        toasts.Shown = {};
        return HeapBytesInUse();
    };
    const long first = heapAfterWave();
    EXPECT_LT(heapAfterWave() - first, 64 * Devices);
}

TEST_F(RogueTabletTest, CostsTheHeadsetNoMemory) {
    ScriptedPeer& rogue = AddPeer("127.0.0.2");
    client.ConnectToServer(SampleResponse(rogue.Uri(), OwnVersion()));
    ASSERT_TRUE(RunUntil([&] { return rogue.IsConnected(); }));
    ExpectFlatMemory(
        rogue, [](int) { return std::vector<AnyMsg>{VeloraStateMsg()}; },
        [&](int) { return log.Contains("a sub-state is null"); });
}

}  // namespace
}  // namespace corvane
