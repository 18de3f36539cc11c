/*
 * Turns transport events into calls of the subclass's handlers, and messages into packets.
 * OpenTransport creates the transport and hooks Poll and FlushTransport to the frame; Poll hands
 * one event at a time to HandleEvent, which passes on a received packet only if TryDecode could
 * read it. Decoding fills `unknownMembersReported`, and the end of a connection takes its id out
 * again.
 */
#include "net/network_endpoint.h"

#include "core/logging/outside_log.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/network_log.h"
#include "net/wire/message_text.h"
#include "platform/device/device.h"

namespace corvane {
namespace {

// Far above what a full showroom sends, but a flood cannot hold up the frame.
constexpr int MaxEventsPerFrame = 2048;

}  // namespace

// Gives nothing for a skipped packet; the connection stays open. Exceptions of other types are not
// caught here and leave through HandleEvent.
std::optional<AnyMsg> NetworkEndpoint::TryDecode(const TransportEvent& event) {
    try {
        return DecodeMessage(event.Packet);
    } catch (const UnknownMemberError& error) {
        // A broken build repeats itself, perhaps at every frame; once is enough to find it.
        if (unknownMembersReported.insert(event.Connection).second) {
            OutsideLog::Write(event.Remote.Address, [&] {
                NetworkLog::Error("Skipped a bad message from {0}: {1} (more of these from it are skipped silently)",
                                  event.Remote, error);
            });
        }
    } catch (const WireError& error) {
        OutsideLog::Write(event.Remote.Address,
                          [&] { NetworkLog::Error("Skipped a bad message from {0}: {1}", event.Remote, error); });
    }
    return std::nullopt;
}

VeloraNetworkDiscovery& NetworkEndpoint::NetworkDiscovery() const {
    auto* discovery = Object().GetComponent<VeloraNetworkDiscovery>();
    if (discovery == nullptr) throw std::logic_error(Format("'{0}' has no discovery component", Object().Name()));
    return *discovery;
}

TransportHost& NetworkEndpoint::OpenTransport(std::uint16_t port, const TransportOptions& options) {
    // `emplace` destroys an earlier transport before it builds the new one, so the old connections
    // are gone even if this throws.
    transport.emplace(IpEndPoint{Device::Current().Network().FixedAddress().value_or(""), port}, options);
    const auto lifetime = polling.RestartWithin(Lifetime());
    Engine::Current().On(FramePhase::Input).Subscribe(lifetime, [this] { Poll(); });
    Engine::Current().On(FramePhase::Flush).Subscribe(lifetime, [this] { FlushTransport(); });
    return *transport;
}

// Encodes once and sends the same bytes to every connection given. A failure is logged here and
// does not reach the caller.
void NetworkEndpoint::Send(std::span<const ConnectionId> connections, const AnyMsg& message) {
    if (!transport || connections.empty()) return;
    try {
        const WireBytes packet = EncodeMessage(message);
        transport->Send(connections, packet);
    } catch (const std::exception& error) {
        NetworkLog::Error("Could not send {0}: {1}", MessageName(message), error);
    }
}

void NetworkEndpoint::Poll() {
    // `transport` is tested anew at each round, because a handler may close it while the loop
    // runs.
    for (int count = 0; transport && count < MaxEventsPerFrame; ++count) {
        const auto event = transport->Poll();
        if (!event) return;
        RunGuarded([&] { HandleEvent(*event); });
    }
}

void NetworkEndpoint::HandleEvent(const TransportEvent& event) {
    const NetworkConnection connection{event.Connection, event.Remote.Address};
    switch (event.Kind) {
        case TransportEvent::Type::Connected: return HandleConnected(connection);
        case TransportEvent::Type::Received:
            // Asked before decoding, so that a packet turned away by its size costs no decoding.
            if (!TakesPacket(connection, event.Packet.size())) return;
            if (const auto message = TryDecode(event)) HandleMessage(connection, *message);
            return;
        case TransportEvent::Type::Dropped:
            HandleError(connection, "Held", "Of all connections, it held the most in unfinished packets");
            unknownMembersReported.erase(connection.Id);
            return HandleDisconnected(connection);
        case TransportEvent::Type::TimedOut:
            HandleError(connection, "Timeout", "The other end does not answer");
            [[fallthrough]];
        case TransportEvent::Type::Closed:
            // Forgotten with the connection, so that a later one with the same id gets its first
            // bad message logged.
            unknownMembersReported.erase(connection.Id);
            return HandleDisconnected(connection);
    }
}

}  // namespace corvane
