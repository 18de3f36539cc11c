// What the tablet's server and a headset's client share: a transport that is polled at the start of every frame and
// flushed at its end, or sooner when asked, and the turning of its packets into messages. A bad message is logged and
// skipped.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "net/wire/message_codec.h"
#include "platform/transport/transport_host.h"

namespace corvane {

class VeloraNetworkDiscovery;

struct NetworkConnection {
    ConnectionId Id = 0;
    std::string Address;  // Of the other end.
};

class NetworkEndpoint : public Component {
public:
    // The discovery component on the same object. Throws if there is none.
    VeloraNetworkDiscovery& NetworkDiscovery() const;

protected:
    // Binds the device's address; port 0 takes a free port. Throws when that fails.
    TransportHost& OpenTransport(std::uint16_t port, const TransportOptions& options);
    // Closes every connection. No handler is called for that.
    void CloseTransport() {
        transport.reset();
        unknownMembersReported.clear();
    }
    bool IsTransportOpen() const { return transport.has_value(); }

    // A message that cannot be encoded is logged and sent to nobody. It leaves with the flush at the end of the frame.
    void Send(std::span<const ConnectionId> connections, const AnyMsg& message);
    void Send(ConnectionId connection, const AnyMsg& message) { Send({&connection, 1}, message); }
    // Closes a connection from this end and frees its place. No handler is called for that.
    void RefuseConnection(ConnectionId connection) {
        if (transport) transport->Disconnect(connection);
        unknownMembersReported.erase(connection);
    }
    // Sends what is queued now, rather than at the end of the frame.
    void FlushTransport() {
        if (transport) transport->Flush();
    }

    // Whether a packet that has arrived is to be read at all. It may close the connection.
    virtual bool TakesPacket(const NetworkConnection& /*connection*/, std::size_t /*bytes*/) { return true; }
    virtual void HandleConnected(const NetworkConnection& connection) = 0;
    virtual void HandleMessage(const NetworkConnection& connection, const AnyMsg& message) = 0;
    // HandleDisconnected follows.
    virtual void HandleError(const NetworkConnection& connection, std::string_view kind, std::string_view reason) = 0;
    virtual void HandleDisconnected(const NetworkConnection& connection) = 0;

    void OnDestroyed() override { CloseTransport(); }

private:
    void Poll();
    void HandleEvent(const TransportEvent& event);
    std::optional<AnyMsg> TryDecode(const TransportEvent& event);

    std::optional<TransportHost> transport;
    std::set<ConnectionId> unknownMembersReported;
    LifetimeSource polling;
};

}  // namespace corvane
