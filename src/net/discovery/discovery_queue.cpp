/*
 * Keeps two first-in, first-out queues under one mutex, and Push picks one by the sender's
 * address. Each kept datagram is counted by bytes and by address, and Take reverses those counts.
 * Refused datagrams go to separate counters, which TakeLeftUnread hands over and resets.
 */
#include "net/discovery/discovery_queue.h"

#include <algorithm>

namespace corvane {

// Affects later pushes only; datagrams that already wait stay in the queue they joined.
void DiscoveryQueue::SetPreferredAddresses(std::set<std::string> addresses) {
    const std::scoped_lock lock(mutex);
    preferred = std::move(addresses);
}

bool DiscoveryQueue::Push(Datagram datagram) {
    const std::scoped_lock lock(mutex);
    const std::string& address = datagram.Sender.Address;
    const bool isPreferred = preferred.contains(address);
    Waiting& waiting = isPreferred ? preferredWaiting : othersWaiting;
    const std::size_t limit = isPreferred ? limits.MaxWaitingPreferred : limits.MaxWaiting;
    auto perAddress = waitingPerAddress.find(address);
    const std::size_t fromAddress = perAddress == waitingPerAddress.end() ? 0 : perAddress->second;
    // Each limit refuses on its own: with the default of 8 per address, a ninth waiting request is
    // turned away even if the queue is otherwise empty.
    if (waiting.Datagrams.size() >= limit || fromAddress >= limits.MaxWaitingPerAddress ||
        waiting.Bytes + datagram.Bytes.size() > limits.MaxWaitingBytes) {
        ++unreadCount;
        const auto counted = unreadPerAddress.find(address);
        if (counted != unreadPerAddress.end()) {
            ++counted->second;
        } else if (unreadPerAddress.size() < limits.MaxCountedAddresses) {
            unreadPerAddress.emplace(address, 1);
        }
        return false;
    }
    if (perAddress == waitingPerAddress.end()) perAddress = waitingPerAddress.emplace(address, 0).first;
    ++perAddress->second;
    waiting.Bytes += datagram.Bytes.size();
    // Moved last, since address refers into this datagram and its size is needed above.
    waiting.Datagrams.push_back(std::move(datagram));
    return true;
}

std::optional<Datagram> DiscoveryQueue::Take() {
    const std::scoped_lock lock(mutex);
    Waiting& waiting = preferredWaiting.Datagrams.empty() ? othersWaiting : preferredWaiting;
    if (waiting.Datagrams.empty()) return std::nullopt;
    Datagram datagram = std::move(waiting.Datagrams.front());
    waiting.Datagrams.pop_front();
    waiting.Bytes -= datagram.Bytes.size();
    const auto perAddress = waitingPerAddress.find(datagram.Sender.Address);
    // Erasing at zero keeps only addresses with something waiting, so the queue limits bound this
    // map too.
    if (--perAddress->second == 0) waitingPerAddress.erase(perAddress);
    return datagram;
}

DiscoveryQueue::LeftUnread DiscoveryQueue::TakeLeftUnread() {
    const std::scoped_lock lock(mutex);
    LeftUnread left{.Count = std::exchange(unreadCount, 0)};
    // On a tie the address that sorts first wins. With nothing counted, MostFrom stays empty.
    const auto most = std::ranges::max_element(unreadPerAddress, {}, [](const auto& entry) { return entry.second; });
    if (most != unreadPerAddress.end()) {
        left.MostFrom = most->first;
        left.MostCount = most->second;
    }
    unreadPerAddress.clear();
    return left;
}

}  // namespace corvane
