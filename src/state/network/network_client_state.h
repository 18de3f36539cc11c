// A headset's own view of its connection to the tablet.
#pragma once

#include <optional>
#include <string>

#include "model/headset/connection_status.h"
#include "platform/transport/ip_end_point.h"

namespace corvane {

struct NetworkClientState {
    ConnectionStatus ConnectionState = ConnectionStatus::Disconnected;
    DiscoveryStatus DiscoveryState = DiscoveryStatus::Inactive;
    std::optional<IpEndPoint> ConnectedServer;  // Kept after a disconnection.

    static NetworkClientState Initial() { return {}; }

    bool operator==(const NetworkClientState&) const = default;
    std::string ToString() const;
};

}  // namespace corvane
