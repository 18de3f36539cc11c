// A device on the show's network that means harm. Each attack comes in one burst of bounded size, then holds what it
// has taken until the benchmark tells it to stop, or its time is up, and then lets go of everything.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "hostile/watch.h"

namespace corvane::Bench {

// However an attack goes, its peer lets go after this long.
inline constexpr std::chrono::seconds PeerLimit{180};
// How long a peer waits for the tablet to take or greet one of its connections.
inline constexpr std::chrono::seconds ConnectPatience{10};

// What the attacks aim at.
struct Target {
    std::string TabletAddress;
    // Files of the tablet's asset host: the catalogue, and the largest that it serves.
    std::string CataloguePath;
    std::string LargePath;
    std::string LargestBundlePath;
    std::vector<std::string> HeadsetIds;
    // The addresses that the peer has taken on its network: a device on the Wi-Fi takes as many as it likes. Slow
    // clients, strangers and idle connections come from all of them in turn.
    std::vector<std::string> OwnAddresses;
};

class HostilePeer final {
public:
    HostilePeer(Watch& watch, Target target, std::chrono::seconds limit);

    // Half of them send their request a byte every few seconds and never end it; the others ask for the largest file
    // and never read it. A few put a line of their own, which names the attack, into the request.
    void SlowHttpClients(int count, std::string_view attack);
    // Asks for the largest bundle and reads it a little at a time, again whenever it has it or is cut off.
    void SlowReader();
    // Opens connections to the asset host and closes them at once, as fast as it can.
    void ConnectAndClose();
    // Requests, each from a headset never seen before.
    void FloodDiscovery(int count);
    // Connections that never say who they are.
    void IdleConnections(int count);
    // One connection for each of the headsets, which says it is that headset and reports for it, while discovery
    // requests name the headsets with this peer's address.
    void ClaimIds();
    // From a connection that has said who it is: for every message id and some that do not exist, bodies cut short,
    // with bytes left over, with numbers and enumerations out of range, with texts that hold a line of their own, and
    // random bytes.
    void BadMessages(int rounds);
    // Devices that identify themselves, each from an address of its own, and keep connections to the asset host that
    // do not read (unread_answers.h).
    void UnreadAnswersOfIdentified(int addresses);

private:
    // One of the peer's own addresses, in turn.
    const std::string& Address(int number) const;
    bool MustStop() const;
    void HoldUntilStopped(const std::function<void()>& meanwhile = {});
    std::string TabletVersion();

    Watch& watch;
    Target target;
    std::chrono::steady_clock::time_point deadline;
};

// A line that an attack tries to slip into the tablet's logs, as a line of its own.
std::string ForgedLine(std::string_view attack);
// What every forged line starts with.
std::string_view ForgedLinePrefix();
// Marks the entries that a claim reports for a headset.
std::string_view ClaimedEntryText();

}  // namespace corvane::Bench
