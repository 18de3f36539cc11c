#include "net/network_fixtures.h"

#include "net/client/state_update_handler.h"

namespace corvane {

WireBytes SharedStateBytes(const VeloraState& state) {
    return EncodeMessage(VeloraStateMsg{{},
                                        state.AssetHostState,
                                        state.DomainState,
                                        state.AudioState,
                                        state.HeadsetState,
                                        state.VehicleState,
                                        state.EnvironmentState,
                                        state.LocalizationState,
                                        state.TriggerState});
}

NetworkTest::NetworkTest(const Json& deviceFields, Version version)
    : device(deviceFields), context(std::move(version)) {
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
    peers.remove_if([&](const ScriptedPeer& each) { return &each == &peer; });
}

TabletTest::TabletTest(Version version) : NetworkTest(Json::object(), std::move(version)) {
    Provide<INetworkServerSender>(server);
    server.StartNetworkServer();
}

bool TabletTest::IsConnected(const std::string& id) {
    return Client(id) != nullptr && Client(id)->ConnectionStatus == ConnectionStatus::Connected;
}

HeadsetTest::HeadsetTest(Version version)
    : NetworkTest({{"id", "visitor"}, {"address", "127.0.0.20"}}, std::move(version)) {
    client.SetStateUpdateHandler(std::make_unique<StateUpdateHandler>());
}

}  // namespace corvane
