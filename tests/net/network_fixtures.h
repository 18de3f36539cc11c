// The network of one role inside the test process, with a store of its own and real sockets.
#pragma once

#include <list>

#include "core/context/corvane_application_context.h"
#include "net/client/network_client_auto_connector.h"
#include "net/client/velora_network_client.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/sample_messages.h"
#include "net/scripted_peer.h"
#include "net/server/state_sharing_proxy.h"
#include "net/server/velora_network_server.h"
#include "platform/device/test_device.h"
#include "platform/transport/lossy_relay.h"
#include "state/show_fixture.h"

namespace corvane {

// The eight shared sub-states as they would travel: equal bytes, equal state.
WireBytes SharedStateBytes(const VeloraState& state);

class NetworkTest : public ShowTest {
protected:
    explicit NetworkTest(const Json& deviceFields);

    // Both are pumped in every frame.
    ScriptedPeer& AddPeer(const std::string& address, std::uint16_t discoveryPort = 0);
    LossyRelay& AddRelay(const IpEndPoint& server);
    // Its connection closes.
    void RemovePeer(const ScriptedPeer& peer);

    const std::string& OwnVersion() const { return context.QualifiedVersion(); }

    TestDevice device;
    CorvaneApplicationContext context{Version{"1", "0", "0"}};
    SceneObject& network = Root().CreateChild("Network");
    VeloraNetworkDiscovery& discovery = network.AddComponent<VeloraNetworkDiscovery>();

private:
    std::list<ScriptedPeer> peers;
    std::list<LossyRelay> relays;
};

// A tablet at 127.0.0.1, whose server has been started.
class TabletTest : public NetworkTest {
protected:
    TabletTest();

    static const std::vector<VeloraClientInfo>& Clients() {
        return State().NetworkClientInfoListState.NetworkClientInfos;
    }
    static const VeloraClientInfo* Client(const std::string& id) {
        return State().NetworkClientInfoListState.GetClient(id);
    }
    static bool IsConnected(const std::string& id);

    VeloraNetworkServer& server = network.AddComponent<VeloraNetworkServer>();
    StateSharingProxy proxy{server};
};

// A headset "visitor" at 127.0.0.20, whose auto-connector has not been run.
class HeadsetTest : public NetworkTest {
protected:
    HeadsetTest();

    bool Is(ConnectionStatus status) const { return client.ClientState().ConnectionState == status; }

    VeloraNetworkClient& client = network.AddComponent<VeloraNetworkClient>();
    NetworkClientAutoConnector autoConnector{client};
};

}  // namespace corvane
