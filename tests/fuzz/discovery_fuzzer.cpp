// No datagram makes a discovery reader fail, and what one reads can be written and read again.
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "net/discovery/discovery_codec.h"
#include "net/sample_messages.h"

namespace corvane {

using namespace DiscoveryRequestExtensions;
using namespace DiscoveryResponseExtensions;

std::vector<WireBytes> FuzzSeeds() {
    return {WriteDiscoveryRequest(SampleRequest("headset", "1.0.0")),
            WriteDiscoveryResponse(SampleResponse("enet://10.0.0.1:7777/", "1.0.0"))};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    const auto request = ReadDiscoveryRequest(input);
    const auto response = ReadDiscoveryResponse(input);
    if ((request && ReadDiscoveryRequest(WriteDiscoveryRequest(*request)) != request) ||
        (response && ReadDiscoveryResponse(WriteDiscoveryResponse(*response)) != response)) {
        throw std::logic_error("The record changed on its way");
    }
}

}  // namespace corvane
