// Stands between one client and a server like bad Wi-Fi: in both directions it drops a fifth of the datagrams,
// duplicates a fifth and lets a fifth be overtaken.
#pragma once

#include <random>

#include "platform/transport/datagram_socket.h"

namespace corvane {

class LossyRelay {
public:
    struct Counts {
        int Dropped = 0;
        int Duplicated = 0;
        int Reordered = 0;
    };

    explicit LossyRelay(IpEndPoint server);

    // Where the client connects to.
    IpEndPoint EndPoint() const { return socket.LocalEndPoint(); }
    const Counts& Mishaps() const { return mishaps; }

    // Passes on what has arrived.
    void Pump();

private:
    void Forward(const Datagram& datagram);

    DatagramSocket socket{{"127.0.0.1", 0}};
    IpEndPoint server;
    IpEndPoint client;
    std::vector<Datagram> heldBack;
    std::mt19937 random{1};
    Counts mishaps;
};

}  // namespace corvane
