// The listener's side of its connections, as this process holds them: what a client cannot see of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct ServedSocket {
    std::string Peer;  // Dotted.
    // As the system reports it, doubled for its own accounting.
    int SendBuffer = 0;
    // Sent but not yet taken by the client.
    std::int64_t Queued = 0;
};

// Every connected socket of this process whose own end is on the port.
std::vector<ServedSocket> ServedSockets(int port);

}  // namespace corvane
