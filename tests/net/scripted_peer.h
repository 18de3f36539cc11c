// Plays a headset or a tablet on real sockets, as the test directs. It takes part only while it is pumped.
#pragma once

#include <vector>

#include "net/wire/message_codec.h"
#include "platform/transport/datagram_socket.h"
#include "platform/transport/transport_host.h"
#include "state/network/discovery_records.h"

namespace corvane {

class ScriptedPeer final {
public:
    // A tablet passes the discovery port.
    explicit ScriptedPeer(const std::string& address, std::uint16_t discoveryPort = 0);

    IpEndPoint EndPoint() const { return host.LocalEndPoint(); }
    std::string Uri() const { return "enet://" + EndPoint().ToString(); }

    void Pump();

    void Connect(const IpEndPoint& server = {"127.0.0.1", 7777}) { host.Connect(server); }
    bool IsConnected() const { return connection.has_value(); }
    void Send(const AnyMsg& message) { SendBytes(EncodeMessage(message)); }
    void SendBytes(const WireBytes& packet) { host.Send(connection.value(), packet); }

    void Broadcast(const DiscoveryRequest& request);
    void SendDatagram(const IpEndPoint& target, const WireBytes& bytes) { answering.Send(target, bytes); }

    template <class Message>
    std::vector<Message> All() const {
        std::vector<Message> matches;
        for (const AnyMsg& each : Received) {
            if (const auto* match = std::get_if<Message>(&each)) matches.push_back(*match);
        }
        return matches;
    }

    std::vector<AnyMsg> Received;
    int Disconnections = 0;
    std::vector<Datagram> Datagrams;
    // While set, every datagram is answered with it.
    std::optional<DiscoveryResponse> Answer;

private:
    TransportHost host;
    std::optional<ConnectionId> connection;
    DatagramSocket answering;
    std::optional<DatagramSocket> listening;
};

}  // namespace corvane
