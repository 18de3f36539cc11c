// How far a headset and the tablet have come in finding each other.
#pragma once

#include "engine/text/enum_names.h"

namespace corvane {

enum class ConnectionStatus { Disconnected, Connecting, Connected };
CORVANE_ENUM_NAMES(ConnectionStatus, Disconnected, Connecting, Connected)

enum class DiscoveryStatus { Inactive, SearchingServers, AwaitingClients };
CORVANE_ENUM_NAMES(DiscoveryStatus, Inactive, SearchingServers, AwaitingClients)

}  // namespace corvane
