/*
 * Walks the ENet commands packed in one raw datagram and reports those that carry packet data.
 * ForEach reads the datagram header, then steps from command to command, checking that each
 * command and its payload fit before calling back. Only the callback can make it return false;
 * unreadable input ends the walk with true, after whatever came earlier was reported.
 */
#include "platform/transport/transport_datagram.h"

#include <enet/enet.h>

#include <cstring>

namespace corvane::TransportDatagram {
namespace {

// Commands may start at any offset, so the bytes are copied out rather than read through a cast
// pointer that might be misaligned. The caller checks that enough bytes remain.
template <class T>
T Read(const enet_uint8* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

bool ForEach(std::span<const std::uint8_t> datagram, const std::function<bool(const Carried&)>& each) {
    const enet_uint8* data = datagram.data();
    const enet_uint8* const end = data + datagram.size();
    if (datagram.size() < sizeof(enet_uint16)) return true;
    const enet_uint16 header = ENET_NET_TO_HOST_16(Read<enet_uint16>(data));
    // The host reads no compressed datagram.
    if ((header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) return true;
    // The peer number shares its 16 bits with flags and a session number. A header of 0x8005 has
    // the sent-time flag set and names peer 5.
    const auto peerId =
        static_cast<std::uint16_t>(header & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
    // The sent time is there only when flagged, so the commands start after 4 bytes or after 2.
    data += (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
    while (end - data >= static_cast<std::ptrdiff_t>(sizeof(ENetProtocolCommandHeader))) {
        const auto command = Read<ENetProtocolCommandHeader>(data);
        const enet_uint8 kind = command.command & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t size = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(kind) : 0;
        // A size of 0 marks a kind without a layout; going on with it would never advance data,
        // and the loop would not end.
        if (size == 0 || end - data < static_cast<std::ptrdiff_t>(size)) return true;
        Carried carried{.PeerId = peerId,
                        .Channel = command.channelID,
                        .SequenceNumber = ENET_NET_TO_HOST_16(command.reliableSequenceNumber)};
        std::size_t dataLength = 0;
        switch (kind) {
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                dataLength = ENET_NET_TO_HOST_16(Read<ENetProtocolSendReliable>(data).dataLength);
                carried.PacketBytes = dataLength;
                break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: {
                const auto piece = Read<ENetProtocolSendFragment>(data);
                dataLength = ENET_NET_TO_HOST_16(piece.dataLength);
                carried.PacketBytes = ENET_NET_TO_HOST_32(piece.totalLength);
                if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) {
                    // All pieces of a reliable packet report its first number: pieces sent as 40,
                    // 41 and 42 each give 40, so the callback can tell that they belong together.
                    carried.SequenceNumber = ENET_NET_TO_HOST_16(piece.startSequenceNumber);
                } else {
                    carried.Type = Carried::Kind::UnreliablePiece;
                }
                break;
            }
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
                dataLength = ENET_NET_TO_HOST_16(Read<ENetProtocolSendUnreliable>(data).dataLength);
                // Assigning afresh puts Channel and SequenceNumber back to 0, whatever the command
                // held.
                carried = {.PeerId = peerId, .Type = Carried::Kind::Unreliable, .PacketBytes = dataLength};
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
                dataLength = ENET_NET_TO_HOST_16(Read<ENetProtocolSendUnsequenced>(data).dataLength);
                carried = {.PeerId = peerId, .Type = Carried::Kind::Unreliable, .PacketBytes = dataLength};
                break;
            // Other commands have no payload and are not reported; continue goes on with the loop,
            // past the payload steps below.
            default: data += size; continue;
        }
        data += size;
        // A payload that runs past the end is not reported, and nothing after it could be located.
        if (end - data < static_cast<std::ptrdiff_t>(dataLength)) return true;
        data += dataLength;
        if (!each(carried)) return false;
    }
    return true;
}

}  // namespace corvane::TransportDatagram
