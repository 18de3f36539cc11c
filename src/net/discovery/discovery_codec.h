// The bytes of the two discovery datagrams: the handshake, then one record.
//
// A reader gives nothing for a datagram without the handshake. A record that ends early is still used, after a warning,
// with defaults from the failing field on: that is how a headset of an older version is understood and offered an
// update. The warning counts among the lines that the sender's address may cause, since a peer may send such records
// as fast as it likes.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "net/wire/wire_format.h"
#include "state/network/discovery_records.h"

namespace corvane {

inline constexpr std::string_view VeloraDiscoverySecret = "CORVANE1";

namespace DiscoveryRequestExtensions {
WireBytes WriteDiscoveryRequest(const DiscoveryRequest& request);
std::optional<DiscoveryRequest> ReadDiscoveryRequest(std::span<const std::uint8_t> datagram,
                                                     std::string_view senderAddress = {});
}  // namespace DiscoveryRequestExtensions

namespace DiscoveryResponseExtensions {
WireBytes WriteDiscoveryResponse(const DiscoveryResponse& response);
std::optional<DiscoveryResponse> ReadDiscoveryResponse(std::span<const std::uint8_t> datagram,
                                                       std::string_view senderAddress = {});
}  // namespace DiscoveryResponseExtensions

}  // namespace corvane
