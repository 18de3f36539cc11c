// Messages and discovery records with something in every field, and bytes spelled out in hexadecimal.
#pragma once

#include <string_view>
#include <vector>

#include "net/wire/message_codec.h"
#include "state/network/discovery_records.h"

namespace corvane {

// "04 00 'abc' 01": pairs of digits, and ASCII text in single quotes.
WireBytes Hex(std::string_view text);

struct SampleMessage {
    AnyMsg Message;
    WireBytes Body;  // Worked out by hand.
};

// One of each kind, in the order of their ids.
std::vector<SampleMessage> SampleMessages();
VeloraStateMsg SampleFullState();

// More than 100 KB on the wire.
TriggerState HugeTriggerState();

DiscoveryRequest SampleRequest(std::string clientId, std::string version);
DiscoveryResponse SampleResponse(std::string uri, std::string version);

// Either side refuses each of these.
std::vector<WireBytes> BadPackets(const std::string& clientId);

}  // namespace corvane
