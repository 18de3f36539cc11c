// Devices that identify themselves on the show's connection, each from an address of its own, and then keep many
// connections to the asset host open without reading: half ask for the largest bundle, half send their request a
// byte at a time. The peer's half runs in the hostile peer (HostilePeer::UnreadAnswersOfIdentified); the benchmark's
// half watches what the tablet's sockets hold meanwhile.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "driver/child_process.h"
#include "support/bench.h"

namespace corvane::Bench {

// How many connections each address keeps open.
inline constexpr int UnreadAnswersPerAddress = 64;

// Samples, from its making until it is judged, the send queues of the tablet's sockets on the asset host's port (the
// sum of what `ss` tells of each, in the tablet's own network), the machine's TCP memory as the system counts it, and
// the tablet's memory.
class SendQueueWatch final {
public:
    struct Peaks {
        double QueuedMiB = 0;
        double MachineMiB = 0;
        double MemoryMiB = 0;
    };

    explicit SendQueueWatch(const ChildProcess& tablet);
    Peaks Stop();

    // Prints the peaks under an attack beside those of a calm run and their targets: the queues within 256 MiB, the
    // tablet within 64 MiB of calm (judged in a full run only).
    static void Judge(Report& report, const Peaks& calm, const Peaks& attacked, bool isShort);

private:
    void Sample();

    const ChildProcess& tablet;
    std::atomic<std::int64_t> mostQueued = 0;
    std::atomic<std::int64_t> mostMachineBytes = 0;
    std::atomic<double> mostMemoryMiB = 0;
    std::jthread sampling;
};

}  // namespace corvane::Bench
