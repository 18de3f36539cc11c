#include "platform/transport/transport_host.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/transport/socket_address.h"
#include "platform/transport/transport_datagram.h"

namespace corvane {
namespace {

constexpr std::size_t ChannelCount = 1;
constexpr enet_uint8 Channel = 0;
constexpr enet_uint32 LongestResendDelayMillis = 500;

ENetAddress ToEnetAddress(const IpEndPoint& endPoint) {
    return {ToSocketAddress(endPoint).sin_addr.s_addr, endPoint.Port};
}

IpEndPoint FromEnetAddress(const ENetAddress& address) {
    return ToEndPoint(in_addr{address.host}, address.port);
}

// Whether a peer may start a packet at that sequence number, of that size, beside what it holds and what the same
// datagram started before it. The packet that the channel waits for next is always taken, so that what waits behind
// it can never keep it out; one that is under way, or that was delivered already, adds nothing.
bool MayStart(const ENetPeer& peer, const ENetChannel& channel, enet_uint16 sequenceNumber, std::size_t bytes,
              std::size_t& started) {
    const auto ahead = static_cast<enet_uint16>(sequenceNumber - channel.incomingReliableSequenceNumber - 1);
    if (ahead == 0 || ahead >= 0x8000) return true;
    const ENetList& waiting = channel.incomingReliableCommands;
    for (auto* node = waiting.sentinel.next; node != &waiting.sentinel; node = node->next) {
        if (reinterpret_cast<const ENetIncomingCommand*>(node)->reliableSequenceNumber == sequenceNumber) return true;
    }
    started += bytes;
    return peer.totalWaitingData + started <= peer.host->maximumPacketSize;
}

// Looks at each datagram before the transport takes it. One that would start a packet beyond what its peer may hold is
// left out whole, as if it had been lost: the peer sends it again later, once it holds less.
int HoldsNoMore(ENetHost* host, ENetEvent* /*event*/) {
    std::size_t started = 0;
    const bool isTaken = TransportDatagram::ForEach(
        {host->receivedData, host->receivedDataLength}, [&](const TransportDatagram::Carried& carried) {
            if (carried.PeerId >= host->peerCount) return true;
            const ENetPeer& peer = host->peers[carried.PeerId];
            // The transport itself refuses what comes from elsewhere, or on a channel that the peer lacks. A peer that
            // is still connecting is bounded too: the datagram that completes its connection may carry pieces behind
            // it.
            if (peer.address.host != host->receivedAddress.host || peer.address.port != host->receivedAddress.port ||
                carried.Channel >= peer.channelCount) {
                return true;
            }
            switch (carried.Type) {
                case TransportDatagram::Carried::Kind::Reliable:
                    return MayStart(peer, peer.channels[carried.Channel], carried.SequenceNumber, carried.PacketBytes,
                                    started);
                // The show sends nothing unreliable: a peer that does gains no room by it.
                case TransportDatagram::Carried::Kind::Unreliable: return peer.totalWaitingData + started == 0;
                case TransportDatagram::Carried::Kind::UnreliablePiece: return false;
            }
            return true;
        });
    return isTaken ? 0 : 1;
}

// What a peer holds in packets that have not all arrived, or that wait for an earlier one; not those that are finished
// and wait only to be taken.
std::size_t Unfinished(ENetPeer& peer) {
    std::size_t finished = 0;
    ENetList* ready = &peer.dispatchedCommands;
    for (ENetListIterator node = enet_list_begin(ready); node != enet_list_end(ready); node = enet_list_next(node)) {
        const ENetPacket* packet = reinterpret_cast<const ENetIncomingCommand*>(node)->packet;
        if (packet != nullptr) finished += packet->dataLength;
    }
    return peer.totalWaitingData - std::min(finished, peer.totalWaitingData);
}

ENetHost* CreateHost(const IpEndPoint& local, int maxConnections, std::size_t maxReceivedPacketSize) {
    [[maybe_unused]] static const int initialized = enet_initialize();
    const ENetAddress address = ToEnetAddress(local);
    ENetHost* host = enet_host_create(&address, maxConnections, ChannelCount, 0, 0);
    if (host == nullptr) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "Cannot open the transport on " + local.ToString());
    }
    fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    // The transport sets aside the whole of a packet when its first piece arrives.
    if (maxReceivedPacketSize != 0) {
        host->maximumPacketSize = maxReceivedPacketSize;
        host->intercept = HoldsNoMore;
    }
    return host;
}

// ENet doubles the wait after each lost attempt and looks for silence only when a wait ends. Unchecked, a short gap in
// the Wi-Fi would stall the show for as long again, and a dead peer would linger for up to twice the limit.
void LimitResendDelays(ENetPeer& peer) {
    const enet_uint32 limit = std::max(LongestResendDelayMillis, peer.roundTripTime + 4 * peer.roundTripTimeVariance);
    ENetList* sent = &peer.sentReliableCommands;
    for (ENetListIterator node = enet_list_begin(sent); node != enet_list_end(sent); node = enet_list_next(node)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, limit);
        if (node == enet_list_begin(sent)) peer.nextTimeout = command.sentTime + command.roundTripTimeout;
    }
}

}  // namespace

struct TransportHost::State {
    struct Link {
        ConnectionId Id;
        IpEndPoint Remote;
        enet_uint32 LastHeard;
    };

    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> Host;
    enet_uint32 SilenceLimitMillis;
    std::size_t MaxHeldInAll;
    std::size_t MaxHeldUnchecked;
    enet_uint32 ReceivedWhenBounded = 0;
    std::map<ENetPeer*, Link> Links;
    ConnectionId LastId = 0;
    std::deque<TransportEvent> Dropped;

    const Link& Track(ENetPeer* peer) {
        if (!Links.contains(peer)) {
            enet_peer_timeout(peer, 0, SilenceLimitMillis, SilenceLimitMillis);
            Links.emplace(peer, Link{++LastId, FromEnetAddress(peer->address), enet_time_get()});
        }
        return Links.at(peer);
    }

    void WatchLinks() {
        for (auto& [peer, link] : Links) {
            if (peer->lastReceiveTime != 0) link.LastHeard = peer->lastReceiveTime;
            LimitResendDelays(*peer);
        }
    }

    // What the peers hold grows only with what arrives, so it is looked at again only once more has arrived.
    void BoundHeld() {
        if (MaxHeldInAll == 0 || std::exchange(ReceivedWhenBounded, Host->totalReceivedData) == Host->totalReceivedData)
            return;
        std::size_t held = 0;
        for (const auto& [peer, link] : Links) held += Unfinished(*peer);
        while (held > MaxHeldInAll) {
            const auto most =
                std::ranges::max_element(Links, {}, [](const auto& each) { return Unfinished(*each.first); });
            const std::size_t holds = Unfinished(*most->first);
            if (holds <= MaxHeldUnchecked) return;
            held -= holds;
            Dropped.push_back({TransportEvent::Type::Dropped, most->second.Id, most->second.Remote});
            enet_peer_disconnect_now(most->first, 0);
            Links.erase(most);
        }
    }

    TransportEvent OnConnect(ENetPeer* peer) {
        // Round trips are measured in whole frames, and their jitter would be taken for congestion.
        enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        const Link& link = Track(peer);
        return {TransportEvent::Type::Connected, link.Id, link.Remote};
    }

    TransportEvent OnReceive(ENetPeer* peer, ENetPacket* received) {
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(received, enet_packet_destroy);
        const Link& link = Track(peer);
        return {
            TransportEvent::Type::Received, link.Id, link.Remote, {packet->data, packet->data + packet->dataLength}};
    }

    std::optional<TransportEvent> OnDisconnect(ENetPeer* peer) {
        const auto entry = Links.extract(peer);
        if (entry.empty()) return std::nullopt;
        const Link& link = entry.mapped();
        const bool wasSilent = enet_time_get() - link.LastHeard >= SilenceLimitMillis;
        return TransportEvent{wasSilent ? TransportEvent::Type::TimedOut : TransportEvent::Type::Closed, link.Id,
                              link.Remote};
    }
};

TransportHost::TransportHost(const IpEndPoint& local, const TransportOptions& options)
    : state(new State{
          .Host = {CreateHost(local, options.MaxConnections, options.MaxReceivedPacketSize), enet_host_destroy},
          .SilenceLimitMillis = static_cast<enet_uint32>(options.SilenceLimit.count()),
          .MaxHeldInAll = options.MaxHeldInAll,
          .MaxHeldUnchecked = options.MaxHeldUnchecked}) {}

TransportHost::~TransportHost() {
    Flush();
    for (const auto& [peer, link] : state->Links) enet_peer_disconnect_now(peer, 0);
}

IpEndPoint TransportHost::LocalEndPoint() const {
    return FromEnetAddress(state->Host->address);
}

ConnectionId TransportHost::Connect(const IpEndPoint& server) {
    const ENetAddress address = ToEnetAddress(server);
    ENetPeer* peer = enet_host_connect(state->Host.get(), &address, ChannelCount, 0);
    if (peer == nullptr) throw std::runtime_error("The transport has no room for another connection");
    return state->Track(peer).Id;
}

void TransportHost::Send(ConnectionId connection, std::span<const std::uint8_t> packet) {
    Send(std::span(&connection, 1), packet);
}

// ENet counts the connections that hold a packet, and frees it once the last has sent it.
void TransportHost::Send(std::span<const ConnectionId> connections, std::span<const std::uint8_t> packet) {
    if (packet.size() > ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE) {
        throw std::length_error("The packet is too large for the transport");
    }
    const std::set<ConnectionId> wanted(connections.begin(), connections.end());
    std::vector<ENetPeer*> peers;
    for (const auto& [peer, link] : state->Links) {
        if (wanted.contains(link.Id)) peers.push_back(peer);
    }
    if (peers.empty()) return;

    ENetPacket* shared = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (shared == nullptr) throw std::bad_alloc();
    // ENet holds one limit for both ways; ours bounds only what comes in. A send cuts the packet into its pieces at
    // once, so the limit is back in place before anything can arrive.
    ENetHost& host = *state->Host;
    const std::size_t receivedLimit = std::exchange(host.maximumPacketSize, ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE);
    for (ENetPeer* peer : peers) enet_peer_send(peer, Channel, shared);
    host.maximumPacketSize = receivedLimit;
    if (shared->referenceCount == 0) enet_packet_destroy(shared);
}

void TransportHost::Disconnect(ConnectionId connection) {
    const auto entry = std::ranges::find(state->Links, connection, [](const auto& each) { return each.second.Id; });
    if (entry == state->Links.end()) return;
    enet_peer_disconnect_now(entry->first, 0);
    state->Links.erase(entry);
}

void TransportHost::Flush() {
    enet_host_flush(state->Host.get());
}

std::size_t TransportHost::HeldBytes() const {
    std::size_t held = 0;
    for (const auto& [peer, link] : state->Links) held += Unfinished(*peer);
    return held;
}

std::optional<TransportEvent> TransportHost::Poll() {
    ENetEvent event{};
    // Before each event, so that a stream of finished packets cannot keep the bound from being looked at.
    if (state->Dropped.empty()) state->BoundHeld();
    // A failed socket call, as while the network is down, counts as silence: the limit decides what becomes of it.
    while (state->Dropped.empty() && enet_host_service(state->Host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) return state->OnConnect(event.peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) return state->OnReceive(event.peer, event.packet);
        if (auto ended = state->OnDisconnect(event.peer)) return ended;
    }
    if (state->Dropped.empty()) {
        state->WatchLinks();
        state->BoundHeld();
    }
    if (state->Dropped.empty()) return std::nullopt;
    TransportEvent dropped = std::move(state->Dropped.front());
    state->Dropped.pop_front();
    return dropped;
}

}  // namespace corvane
