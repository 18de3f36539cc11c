// Any packet either is refused with a WireError, or makes a message that survives being sent on.
#include "fuzz/fuzzer.h"
#include "net/sample_messages.h"
#include "net/wire/message_text.h"

namespace corvane {

std::vector<WireBytes> FuzzSeeds() {
    std::vector<WireBytes> seeds;
    for (const SampleMessage& sample : SampleMessages()) seeds.push_back(EncodeMessage(sample.Message));
    return seeds;
}

void Fuzz(std::span<const std::uint8_t> input) {
    AnyMsg message;
    try {
        message = DecodeMessage(input);
    } catch (const WireError&) {
        return;
    }
    MessageText(message);
    const WireBytes packet = EncodeMessage(message);
    if (EncodeMessage(DecodeMessage(packet)) != packet) throw std::logic_error("The message changed on its way");
}

}  // namespace corvane
