// Reads what a datagram of the transport carries, without trusting it: the packets and pieces of packets in it, so
// that the host can leave out a datagram that would start more than a connection may hold.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace corvane::TransportDatagram {

struct Carried {
    enum class Kind { Reliable, Unreliable, UnreliablePiece };

    std::uint16_t PeerId = 0;
    Kind Type = Kind::Reliable;
    std::uint8_t Channel = 0;
    // Of the packet that it belongs to: the piece's first command for a piece of a reliable packet.
    std::uint16_t SequenceNumber = 0;
    // The whole packet's, for a piece.
    std::size_t PacketBytes = 0;
};

// Calls `each` for everything that the datagram carries, in order, until it returns false, and says whether it never
// did. The rest of a datagram that cannot be read is passed over: the transport refuses it itself.
bool ForEach(std::span<const std::uint8_t> datagram, const std::function<bool(const Carried&)>& each);

}  // namespace corvane::TransportDatagram
