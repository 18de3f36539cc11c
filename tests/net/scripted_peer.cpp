/*
 * Plays the far end of a connection: Pump takes what the transport and then the datagram socket
 * have queued, records it in the public lists, and answers datagrams while an answer is set.
 */
#include "net/scripted_peer.h"

#include "net/discovery/discovery_codec.h"

namespace corvane {
namespace {

constexpr auto LoopbackBroadcast = "127.255.255.255";

}  // namespace

ScriptedPeer::ScriptedPeer(const std::string& address, std::uint16_t discoveryPort)
    : host({address, 0}, {.SilenceLimit = std::chrono::minutes(5)}), answering({address, 0}) {
    if (discoveryPort != 0) listening.emplace(IpEndPoint{LoopbackBroadcast, discoveryPort});
}

void ScriptedPeer::Pump() {
    while (const auto event = host.Poll()) {
        if (event->Kind == TransportEvent::Type::Connected) {
            connection = event->Connection;
        } else if (event->Kind == TransportEvent::Type::Received) {
            Received.push_back(DecodeMessage(event->Packet));
        } else if (connection == event->Connection) {
            connection.reset();
            ++Disconnections;
        }
    }
    // Given a discovery port, the peer reads the broadcasts sent there; without one it reads the
    // answers to its own requests, which come back to the socket they left from.
    while (const auto datagram = (listening ? *listening : answering).Receive()) {
        Datagrams.push_back(*datagram);
        if (Answer) SendDatagram(datagram->Sender, DiscoveryResponseExtensions::WriteDiscoveryResponse(*Answer));
    }
}

void ScriptedPeer::Broadcast(const DiscoveryRequest& request) {
    SendDatagram({LoopbackBroadcast, 48777}, DiscoveryRequestExtensions::WriteDiscoveryRequest(request));
}

}  // namespace corvane
