/*
 * Sets up the two ends of a network test. The base fixture pumps its scripted peers and then its
 * relays in the draw phase of every frame, so running frames moves both ends. The tablet fixture
 * starts its server at once, while the headset fixture only gives its client a state handler.
 */
#include "net/network_fixtures.h"

#include "net/client/state_update_handler.h"

namespace corvane {

WireBytes SharedStateBytes(const VeloraState& state) {
    return EncodeMessage(SharedStateOf(state));
}

NetworkTest::NetworkTest(const Json& deviceFields) : device(deviceFields) {
    Provide<CorvaneApplicationContext>(context);
    engine.On(FramePhase::Draw).Subscribe(Lifetime(), [this] {
        for (ScriptedPeer& peer : peers) peer.Pump();
        for (LossyRelay& relay : relays) relay.Pump();
    });
}

ScriptedPeer& NetworkTest::AddPeer(const std::string& address, std::uint16_t discoveryPort) {
    return peers.emplace_back(address, discoveryPort);
}

LossyRelay& NetworkTest::AddRelay(const IpEndPoint& server) {
    return relays.emplace_back(server);
}

void NetworkTest::RemovePeer(const ScriptedPeer& peer) {
    // Matched by address, so pass the reference that AddPeer returned; it dangles afterwards,
    // while those to other peers stay valid.
    peers.remove_if([&](const ScriptedPeer& each) { return &each == &peer; });
}

TabletTest::TabletTest() : NetworkTest(Json::object()) {
    Provide<INetworkServerSender>(server);
    server.StartNetworkServer();
}

bool TabletTest::IsConnected(const std::string& id) {
    return Client(id) != nullptr && Client(id)->ConnectionStatus == ConnectionStatus::Connected;
}

HeadsetTest::HeadsetTest() : NetworkTest({{"id", "visitor"}, {"address", "127.0.0.20"}}) {
    client.SetStateUpdateHandler(std::make_unique<StateUpdateHandler>());
}

}  // namespace corvane
