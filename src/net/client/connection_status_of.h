// A client's connection status: the current one at once, then every change.
#pragma once

#include "state/network/client_contracts.h"

namespace corvane {

inline Stream<ConnectionStatus> ConnectionStatusOf(const INetworkClient& client) {
    return client.NetworkClientStateSubject().Select(&NetworkClientState::ConnectionState).DistinctUntilChanged();
}

}  // namespace corvane
