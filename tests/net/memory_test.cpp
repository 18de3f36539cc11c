// A peer that keeps sending what is refused must cost no memory, however long it goes on.
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "engine/text/format.h"
#include "net/network_fixtures.h"

namespace corvane {
namespace {

long HeapBytesInUse() {
#if __has_feature(address_sanitizer)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

template <class Role>
class RoguePeerTest : public Role {
protected:
    // Each round ends with a message that causes exactly one line with `lastLine` in the log.
    void ExpectFlatMemory(ScriptedPeer& rogue, const std::function<AnyMsg(int)>& last, std::string_view lastLine) {
        constexpr int Rounds = 200;
        const auto heapAfterRounds = [&] {
            for (int round = 0; round < Rounds; ++round) {
                for (const WireBytes& packet : BadPackets("rogue")) rogue.SendBytes(packet);
                rogue.Send(last(++sent));
                EXPECT_TRUE(this->RunUntil([&] { return this->log.Contains(lastLine); }));
                this->log.Clear();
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
    const auto poseOfAnother = [](int number) { return SetClientPoseRequestMsg{{}, Format("other-{0}", number)}; };
    ExpectFlatMemory(rogue, poseOfAnother, "but comes from 'rogue'");
}

TEST_F(RogueTabletTest, CostsTheHeadsetNoMemory) {
    ScriptedPeer& rogue = AddPeer("127.0.0.2");
    client.ConnectToServer(SampleResponse(rogue.Uri(), OwnVersion()));
    ASSERT_TRUE(RunUntil([&] { return rogue.IsConnected(); }));
    ExpectFlatMemory(rogue, [](int) { return VeloraStateMsg(); }, "a sub-state is null");
}

}  // namespace
}  // namespace corvane
