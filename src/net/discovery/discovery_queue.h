// The discovery requests that wait for the frame loop, bounded so that a flood can neither fill the tablet's memory nor
// push the show's headsets out: the requests of their addresses wait apart and are taken first, and each address may
// have only a few requests waiting. What finds no room is left unread, as a full socket would leave it, and counted.
// Safe on any thread.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/transport/datagram_socket.h"

namespace corvane {

class DiscoveryQueue final {
public:
    struct Limits {
        // Several frames' worth of answers; the requests of the show's headsets have room of their own.
        std::size_t MaxWaiting = 256;
        std::size_t MaxWaitingPreferred = 64;
        // A headset asks every 3 s, so one address rarely has more than one request waiting.
        std::size_t MaxWaitingPerAddress = 8;
        // Of each of the two, since a datagram may be far larger than a headset's request.
        std::size_t MaxWaitingBytes = 2 << 20;
        // Of the addresses whose requests were left unread; beyond them only the sum grows.
        std::size_t MaxCountedAddresses = 4096;
    };

    struct LeftUnread {
        std::uint64_t Count = 0;
        std::string MostFrom;  // The address that had the most of them.
        std::uint64_t MostCount = 0;
    };

    DiscoveryQueue() : limits() {}
    explicit DiscoveryQueue(Limits limits) : limits(limits) {}

    // The addresses whose requests are taken first: those of the show's headsets.
    void SetPreferredAddresses(std::set<std::string> addresses);
    // Keeps the datagram if it finds room. Says whether it did.
    bool Push(Datagram datagram);
    // The oldest waiting request of a preferred address, else the oldest of the others.
    std::optional<Datagram> Take();
    // What was left unread since the last call.
    LeftUnread TakeLeftUnread();

private:
    struct Waiting {
        std::deque<Datagram> Datagrams;
        std::size_t Bytes = 0;
    };

    const Limits limits;
    std::mutex mutex;
    std::set<std::string> preferred;
    Waiting preferredWaiting;
    Waiting othersWaiting;
    std::map<std::string, std::size_t, std::less<>> waitingPerAddress;
    std::uint64_t unreadCount = 0;
    std::map<std::string, std::uint64_t, std::less<>> unreadPerAddress;
};

}  // namespace corvane
