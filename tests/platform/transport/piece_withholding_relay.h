// Stands between one client and a server and never passes on the last piece of the client's packets that end in a
// piece of TailBytes, as a peer that holds the server's memory with unfinished packets would. It may also hold back the
// pieces of the first packet until those of later packets have passed, as a lossy link does. All else passes.
#pragma once

#include <optional>

#include "platform/transport/datagram_socket.h"

namespace corvane {

class PieceWithholdingRelay {
public:
    // The transport's datagrams carry pieces of 1,372 bytes. Far apart from the size of its other datagrams.
    static constexpr std::size_t PieceBytes = 1'372;
    static constexpr std::size_t TailBytes = 700;

    // A packet of whole pieces and such a tail, which never arrives in full.
    static std::vector<std::uint8_t> Unfinished(int wholePieces) {
        return std::vector<std::uint8_t>(wholePieces * PieceBytes + TailBytes, 5);
    }

    // With `laterPiecesFirst`, the first packet's pieces pass only after that many pieces of later packets.
    explicit PieceWithholdingRelay(IpEndPoint server, int laterPiecesFirst = 0)
        : server(std::move(server)), laterPiecesFirst(laterPiecesFirst) {}

    IpEndPoint EndPoint() const { return socket.LocalEndPoint(); }
    void Pump();

private:
    bool Passes(const Datagram& datagram);

    DatagramSocket socket{{"127.0.0.1", 0}};
    IpEndPoint server;
    IpEndPoint client;
    int laterPiecesFirst;
    std::optional<std::uint16_t> firstPacket;
};

}  // namespace corvane
