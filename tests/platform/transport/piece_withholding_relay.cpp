#include "platform/transport/piece_withholding_relay.h"

namespace corvane {
namespace {

// A piece travels after a header of 4 bytes and its command of 24, which names the packet's first sequence number in
// its bytes 4 and 5; acknowledgements may share the datagram of a tail.
constexpr std::size_t PieceHeaderBytes = 28;
constexpr std::size_t WholePieceDatagram = PieceHeaderBytes + PieceWithholdingRelay::PieceBytes;

bool CarriesTail(std::size_t datagramBytes) {
    constexpr std::size_t Smallest = PieceHeaderBytes + PieceWithholdingRelay::TailBytes;
    return datagramBytes >= Smallest && datagramBytes < Smallest + 256;
}

}  // namespace

void PieceWithholdingRelay::Pump() {
    while (auto datagram = socket.Receive()) {
        const bool isFromServer = datagram->Sender == server;
        if (!isFromServer) client = datagram->Sender;
        if (isFromServer || Passes(*datagram)) socket.Send(isFromServer ? client : server, datagram->Bytes);
    }
}

bool PieceWithholdingRelay::Passes(const Datagram& datagram) {
    if (CarriesTail(datagram.Bytes.size())) return false;
    if (datagram.Bytes.size() != WholePieceDatagram || laterPiecesFirst == 0) return true;
    const auto packet = static_cast<std::uint16_t>(datagram.Bytes[8] << 8 | datagram.Bytes[9]);
    if (!firstPacket) firstPacket = packet;
    if (packet == *firstPacket) return false;
    --laterPiecesFirst;
    return true;
}

}  // namespace corvane
