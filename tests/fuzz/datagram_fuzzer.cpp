// No datagram makes the transport's reading of it fail, however early the reading is stopped.
#include "fuzz/fuzzer.h"
#include "platform/transport/transport_datagram.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    // A piece of a packet of 8 bytes, then a reliable packet of 2, from peer 0 with its sent time.
    return {{0x80, 0x00, 0x12, 0x34, 0x88, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x04, 0x00, 0x00,
             0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00,
             1,    2,    3,    4,    0x86, 0x00, 0x00, 0x03, 0x00, 0x02, 5,    6}};
}

void Fuzz(std::span<const std::uint8_t> input) {
    int count = 0;
    const int stopAt = input.empty() ? 0 : input.back() % 4;
    const bool isWhole =
        TransportDatagram::ForEach(input, [&](const TransportDatagram::Carried&) { return ++count != stopAt; });
    if (isWhole == (count == stopAt && stopAt != 0)) throw std::logic_error("It told a stop that it did not make");
}

}  // namespace corvane
