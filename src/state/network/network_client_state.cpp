/*
 * Renders the connection as text; the parentheses stay empty while ConnectedServer is unset.
 */
#include "state/network/network_client_state.h"

#include "engine/text/format.h"

namespace corvane {

std::string NetworkClientState::ToString() const {
    return Format("{0} ({1}),\n {2}", ConnectionState, ConnectedServer ? ConnectedServer->Address : "", DiscoveryState);
}

}  // namespace corvane
