#include "hostile/unread_answers.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>

#include "core/network/network_constants.h"
#include "engine/io/file_descriptor.h"
#include "hostile/hostile_peer.h"
#include "net/wire/message_codec.h"
#include "platform/transport/socket_address.h"
#include "platform/transport/transport_host.h"
#include "show/usage.h"

namespace corvane::Bench {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto SamplePause = 250ms;
constexpr auto RefillPause = 2s;
constexpr int NeverReadingBuffer = 4096;
// Until the tablet has listed the identities, after which their addresses are the show's.
constexpr auto ListingPause = 2s;

std::int64_t QueuedOnAssetHostPort() {
    const std::string command = fmt::format("ss -tmnH 'sport = :{}' 2>/dev/null", NetworkConstants::AssetHostPort);
    const std::unique_ptr<FILE, decltype(&::pclose)> output(::popen(command.c_str(), "r"), ::pclose);
    if (!output) return 0;
    static const std::regex queued(R"(skmem:\(r\d+,rb\d+,t\d+,tb\d+,f\d+,w(\d+),)");
    std::string text;
    char piece[4096];
    for (std::size_t count; (count = std::fread(piece, 1, sizeof piece, output.get())) > 0;) text.append(piece, count);
    std::int64_t sum = 0;
    for (std::sregex_iterator found(text.begin(), text.end(), queued), end; found != end; ++found)
        sum += std::stoll((*found)[1]);
    return sum;
}

// What every TCP socket of the machine holds, in all its networks.
std::int64_t MachineTcpBytes() {
    std::ifstream sockstat("/proc/net/sockstat");
    for (std::string word; sockstat >> word;) {
        if (word != "mem") continue;
        std::int64_t pages = 0;
        sockstat >> pages;
        return pages * 4096;
    }
    return 0;
}

void KeepMost(std::atomic<std::int64_t>& most, std::int64_t now) {
    if (now > most) most = now;
}

// With a receive buffer so small that the answer waits at the tablet's end.
FileDescriptor Open(const std::string& from, const std::string& tablet) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, &NeverReadingBuffer, sizeof NeverReadingBuffer);
    const sockaddr_in local = ToSocketAddress({from, 0});
    const sockaddr_in remote = ToSocketAddress({tablet, NetworkConstants::AssetHostPort});
    constexpr timeval Patience{.tv_sec = 2};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &Patience, sizeof Patience);
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0)
        return {};
    return socket;
}

bool IsClosed(const FileDescriptor& socket) {
    pollfd wait{.fd = socket.Get(), .events = POLLRDHUP};
    return ::poll(&wait, 1, 0) == 1;
}

}  // namespace

void HostilePeer::UnreadAnswersOfIdentified(int count) {
    const std::string version = TabletVersion();
    std::random_device random;
    const std::string run = fmt::format("{:08x}", random());
    const int addresses = std::min<int>(count, std::ssize(target.OwnAddresses));
    std::vector<std::unique_ptr<TransportHost>> hosts;
    for (int number = 0; number < addresses; ++number) {
        hosts.push_back(
            std::make_unique<TransportHost>(IpEndPoint{Address(number), 0}, TransportOptions{.MaxConnections = 1}));
        hosts.back()->Connect({target.TabletAddress, NetworkConstants::DefaultTransportPort});
    }
    int identified = 0;
    const auto keepConnected = [&] {
        for (std::size_t number = 0; number < hosts.size(); ++number) {
            while (const auto event = hosts[number]->Poll()) {
                if (event->Kind != TransportEvent::Type::Connected) continue;
                hosts[number]->Send(event->Connection,
                                    EncodeMessage(ClientIdentityMsg{fmt::format("reader-{}-{}", run, number), "Headset",
                                                                    "", version, ""}));
                ++identified;
            }
            hosts[number]->Flush();
        }
    };
    for (const auto patience = SteadyClock::now() + ConnectPatience;
         identified < addresses && SteadyClock::now() < patience && !MustStop();) {
        keepConnected();
        std::this_thread::sleep_for(5ms);
    }
    for (const auto listed = SteadyClock::now() + ListingPause; SteadyClock::now() < listed;) {
        keepConnected();
        std::this_thread::sleep_for(5ms);
    }

    // Half of each address's connections ask for the largest bundle and never read; the others trickle their request.
    struct Kept {
        std::vector<FileDescriptor> Unread;
        std::vector<FileDescriptor> Trickling;
    };
    std::vector<Kept> kept(addresses);
    std::int64_t opened = 0, closedByTablet = 0;
    std::size_t mostOpen = 0;
    const auto refill = [&] {
        std::size_t open = 0;
        for (int number = 0; number < addresses && !MustStop(); ++number) {
            for (const bool asksForBundle : {true, false}) {
                auto& sockets = asksForBundle ? kept[number].Unread : kept[number].Trickling;
                closedByTablet += std::erase_if(sockets, [](const FileDescriptor& socket) { return IsClosed(socket); });
                while (std::ssize(sockets) < UnreadAnswersPerAddress / 2) {
                    FileDescriptor socket = Open(Address(number), target.TabletAddress);
                    if (!socket) break;
                    const std::string request = fmt::format("GET /{} HTTP/1.1\r\n{}", target.LargestBundlePath,
                                                            asksForBundle ? "\r\n" : "X-Trickle: ");
                    ::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL);
                    sockets.push_back(std::move(socket));
                    ++opened;
                }
                if (!asksForBundle) {
                    for (const auto& socket : sockets) ::send(socket.Get(), "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                }
                open += sockets.size();
            }
        }
        mostOpen = std::max(mostOpen, open);
    };
    refill();
    auto nextRefill = SteadyClock::now() + RefillPause;
    HoldUntilStopped([&] {
        keepConnected();
        if (SteadyClock::now() < nextRefill) return;
        nextRefill += RefillPause;
        refill();
    });
    fmt::print(
        "{} identities from {} addresses; {} connections opened, at most {} open at once, {} closed by the tablet\n",
        identified, addresses, opened, mostOpen, closedByTablet);
}

SendQueueWatch::SendQueueWatch(const ChildProcess& tablet)
    : tablet(tablet), sampling([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              Sample();
              std::this_thread::sleep_for(SamplePause);
          }
      }) {}

void SendQueueWatch::Sample() {
    KeepMost(mostQueued, QueuedOnAssetHostPort());
    KeepMost(mostMachineBytes, MachineTcpBytes());
    const double memory = Usage::Of(tablet).MemoryMiB;
    if (memory > mostMemoryMiB) mostMemoryMiB = memory;
}

SendQueueWatch::Peaks SendQueueWatch::Stop() {
    sampling.request_stop();
    sampling.join();
    constexpr double MiB = 1 << 20;
    return {.QueuedMiB = mostQueued / MiB, .MachineMiB = mostMachineBytes / MiB, .MemoryMiB = mostMemoryMiB};
}

void SendQueueWatch::Judge(Report& report, const Peaks& calm, const Peaks& attacked, bool isShort) {
    fmt::print("  the machine's TCP memory at most {:.1f} MiB meanwhile, {:.1f} MiB calm (for reference)\n",
               attacked.MachineMiB, calm.MachineMiB);
    report.Below(fmt::format("  send queues of the tablet's asset host sockets, MiB (calm {:.1f})", calm.QueuedMiB),
                 attacked.QueuedMiB, 256);
    Report unjudged;
    (isShort ? unjudged : report)
        .Below(fmt::format("  tablet's memory meanwhile, MiB more than calm {:.1f}", calm.MemoryMiB),
               attacked.MemoryMiB - calm.MemoryMiB, 64);
}

}  // namespace corvane::Bench
