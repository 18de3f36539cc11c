// A simulated headset with its real network client, and a scripted tablet for it to talk to.
#pragma once

#include "net/network_fixtures.h"
#include "platform/device/simulator/headset/simulated_headset.h"

namespace corvane {

class TabletLinkTest : public HeadsetTest {
protected:
    SimulatedHeadset& Headset() { return device->HeadsetSimulator(); }
    CallJournal& Journal() { return device->Journal(); }

    void Connect() {
        client.ConnectToServer(SampleResponse(tablet.Uri(), OwnVersion()));
        ASSERT_TRUE(RunUntil([&] { return Is(ConnectionStatus::Connected) && tablet.IsConnected(); }, Instant));
    }

    void Disconnect() {
        client.CloseConnection();
        ASSERT_TRUE(RunUntil([&] { return !tablet.IsConnected(); }, Instant));
    }

    // Returns once the headset has handled it.
    void Deliver(const AnyMsg& message) {
        tablet.Send(message);
        RoundTrip();
    }

    // All that the headset has sent of that kind.
    template <class Message>
    std::vector<Message> Reported() {
        RoundTrip();
        return tablet.All<Message>();
    }

    ScriptedPeer& tablet = AddPeer("127.0.0.1");

private:
    // Waiting for the network must not use up the time that a test counts on.
    static constexpr Seconds Instant{1e-6};

    void RoundTrip() {
        const auto answers = tablet.All<ClientIdentityMsg>().size();
        tablet.Send(ConnectionControlMsg{{}, ConnectionCmd::Identify});
        ASSERT_TRUE(RunUntil([&] { return tablet.All<ClientIdentityMsg>().size() > answers; }, Instant));
    }
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(Vector3(arg), Vector3(expected)) < 1e-3f;
}

}  // namespace corvane
