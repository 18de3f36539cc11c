/*
 * Relays both directions through one socket, telling them apart by the sender. A generator with a
 * fixed seed decides each datagram's fate, so the sequence of fates is the same in every run.
 */
#include "platform/transport/lossy_relay.h"

#include <utility>

namespace corvane {

LossyRelay::LossyRelay(IpEndPoint server) : server(std::move(server)) {}

void LossyRelay::Pump() {
    while (auto datagram = socket.Receive()) {
        if (datagram->Sender != server) client = datagram->Sender;
        const auto fate = random() % 5;
        if (fate == 0) {
            ++mishaps.Dropped;
        } else if (fate == 1) {
            ++mishaps.Reordered;
            heldBack.push_back(std::move(*datagram));
        } else {
            Forward(*datagram);
            if (fate == 2) {
                ++mishaps.Duplicated;
                Forward(*datagram);
            }
            // Held-back datagrams leave after a later one has passed, and wait as long as none
            // does.
            for (const Datagram& late : std::exchange(heldBack, {})) Forward(late);
        }
    }
}

void LossyRelay::Forward(const Datagram& datagram) {
    socket.Send(datagram.Sender == server ? client : server, datagram.Bytes);
}

}  // namespace corvane
