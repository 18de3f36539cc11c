#include "hostile/hostile_peer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "core/network/network_constants.h"
#include "engine/io/file_descriptor.h"
#include "hostile/bad_packets.h"
#include "net/discovery/discovery_codec.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/wire/message_codec.h"
#include "platform/transport/datagram_socket.h"
#include "platform/transport/socket_address.h"
#include "platform/transport/transport_host.h"

namespace corvane::Bench {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto TricklePause = 2s;
constexpr auto ReportPause = 200ms;
constexpr auto RoundPause = 100ms;
constexpr int DatagramsPerSecond = 1000;
// Few enough that a slow reader's window closes at once.
constexpr int StalledReceiveBuffer = 4096;
// The slow reader takes this much at each look.
constexpr auto SlowReadPause = 100ms;
constexpr int SlowReadBytes = 1024;
// Of the slow clients, one in this many asks with a line of its own in its request.
constexpr int ForgingShare = 100;

std::string IdOfThisRun() {
    std::random_device source;
    return fmt::format("{:08x}", source());
}

FileDescriptor ConnectTcp(const std::string& from, const std::string& address, std::uint16_t port,
                          int receiveBuffer = 0) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket) return socket;
    const sockaddr_in local = ToSocketAddress({from, 0});
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) return {};
    constexpr timeval Patience{.tv_sec = 5};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &Patience, sizeof Patience);
    if (receiveBuffer > 0) {
        ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    const sockaddr_in remote = ToSocketAddress({address, port});
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) return {};
    return socket;
}

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

IpEndPoint DiscoveryEndPoint(const Target& target) {
    return {target.TabletAddress, VeloraNetworkDiscovery::VeloraDiscoveryPort};
}

IpEndPoint ServerEndPoint(const Target& target) {
    return {target.TabletAddress, NetworkConstants::DefaultTransportPort};
}

void SendRequest(DatagramSocket& socket, const Target& target, const DiscoveryRequest& request) {
    try {
        socket.Send(DiscoveryEndPoint(target), DiscoveryRequestExtensions::WriteDiscoveryRequest(request));
    } catch (const std::system_error&) {
        // The system's queue is full; the flood goes on with the next.
    }
}

void Drain(TransportHost& host) {
    while (host.Poll()) {
    }
    host.Flush();
}

}  // namespace

std::string_view ForgedLinePrefix() {
    return "12:00:00 [Info] (Networking): Client identified itself: ClientId: forged-by-";
}

std::string ForgedLine(std::string_view attack) {
    return fmt::format("{}{}", ForgedLinePrefix(), attack);
}

std::string_view ClaimedEntryText() {
    return "Battery removed (reported by an impostor)";
}

HostilePeer::HostilePeer(Watch& watch, Target target, std::chrono::seconds limit)
    : watch(watch), target(std::move(target)), deadline(SteadyClock::now() + limit) {}

const std::string& HostilePeer::Address(int number) const {
    return target.OwnAddresses.at(static_cast<std::size_t>(number) % target.OwnAddresses.size());
}

bool HostilePeer::MustStop() const {
    return watch.ShouldStop || SteadyClock::now() > deadline;
}

void HostilePeer::HoldUntilStopped(const std::function<void()>& meanwhile) {
    watch.IsAttacking = true;
    while (!MustStop()) {
        if (meanwhile) meanwhile();
        std::this_thread::sleep_for(5ms);
    }
}

// The version that the tablet tells whoever asks, so that the requests look like those of its own headsets.
std::string HostilePeer::TabletVersion() {
    DatagramSocket socket({"", 0});
    const DiscoveryRequest request{.ClientId = "hostile-" + IdOfThisRun(), .ClientName = "Hostile", .ReqNumber = 1};
    for (int attempt = 0; attempt < 20 && !MustStop(); ++attempt) {
        SendRequest(socket, target, request);
        std::this_thread::sleep_for(250ms);
        while (const auto datagram = socket.Receive()) {
            if (const auto response = DiscoveryResponseExtensions::ReadDiscoveryResponse(datagram->Bytes))
                return response->QualifiedApplicationVersion;
        }
    }
    return "";
}

void HostilePeer::SlowHttpClients(int count, std::string_view attack) {
    const auto request = [&](const std::string& path) {
        return fmt::format("GET /{} HTTP/1.1\r\nHost: {}:{}\r\n", path, target.TabletAddress,
                           NetworkConstants::AssetHostPort);
    };
    std::vector<FileDescriptor> trickling;
    std::vector<FileDescriptor> stalled;
    int refused = 0;
    for (int number = 0; number < count && !MustStop(); ++number) {
        const bool stalls = number % 2 == 1;
        FileDescriptor socket = ConnectTcp(Address(number), target.TabletAddress, NetworkConstants::AssetHostPort,
                                           stalls ? StalledReceiveBuffer : 0);
        if (!socket) {
            ++refused;
            continue;
        }
        if (number % ForgingShare == 0) {
            SendAll(socket.Get(), fmt::format("GET /nothing\n{} HTTP/1.1\r\n\r\n", ForgedLine(attack)));
            trickling.push_back(std::move(socket));
        } else if (stalls) {
            SendAll(socket.Get(), request(target.LargePath) + "\r\n");
            stalled.push_back(std::move(socket));
        } else {
            SendAll(socket.Get(), request(target.CataloguePath));
            trickling.push_back(std::move(socket));
        }
    }
    fmt::print("{} trickle, {} do not read, {} could not connect\n", trickling.size(), stalled.size(), refused);

    auto nextByte = SteadyClock::now();
    HoldUntilStopped([&] {
        if (SteadyClock::now() < nextByte) return;
        nextByte += TricklePause;
        for (const auto& socket : trickling) ::send(socket.Get(), "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    });
}

void HostilePeer::SlowReader() {
    FileDescriptor socket;
    std::int64_t received = 0;
    int requests = 0;
    auto nextRead = SteadyClock::now();
    HoldUntilStopped([&] {
        if (SteadyClock::now() < nextRead) return;
        nextRead += SlowReadPause;
        if (!socket) {
            socket =
                ConnectTcp(Address(0), target.TabletAddress, NetworkConstants::AssetHostPort, StalledReceiveBuffer);
            if (!socket) return;
            ++requests;
            SendAll(socket.Get(), fmt::format("GET /{} HTTP/1.1\r\n\r\n", target.LargestBundlePath));
        }
        char piece[SlowReadBytes];
        const ssize_t count = ::recv(socket.Get(), piece, sizeof piece, MSG_DONTWAIT);
        if (count > 0) received += count;
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) socket = {};
        watch.IsAttacking = true;
    });
    fmt::print("{} requests of the largest bundle, {} bytes read\n", requests, received);
}

void HostilePeer::ConnectAndClose() {
    std::atomic<std::int64_t> made = 0, failed = 0;
    const auto start = SteadyClock::now();
    {
        std::vector<std::jthread> openers;
        for (unsigned opener = 0; opener < std::max(1u, std::thread::hardware_concurrency() / 2); ++opener) {
            openers.emplace_back([&, opener] {
                for (int number = static_cast<int>(opener); !MustStop(); number = (number + 1) % 1'000'000) {
                    const FileDescriptor socket = ConnectTcp(Address(static_cast<int>(number)), target.TabletAddress,
                                                             NetworkConstants::AssetHostPort);
                    ++(socket ? made : failed);
                }
            });
        }
        HoldUntilStopped();
    }
    const std::chrono::duration<double> spent = SteadyClock::now() - start;
    fmt::print("{} connections opened and closed ({:.0f} a second), {} failed\n", made.load(),
               static_cast<double>(made) / spent.count(), failed.load());
}

void HostilePeer::FloodDiscovery(int count) {
    const std::string version = TabletVersion();
    const std::string run = IdOfThisRun();
    std::vector<std::unique_ptr<DatagramSocket>> sockets;
    for (const std::string& address : target.OwnAddresses)
        sockets.push_back(std::make_unique<DatagramSocket>(IpEndPoint{address, 0}));
    const auto start = SteadyClock::now();
    for (int number = 0; number < count && !MustStop(); ++number) {
        DatagramSocket& socket = *sockets[static_cast<std::size_t>(number) % sockets.size()];
        const bool forges = number % ForgingShare == 0;
        const DiscoveryRequest request{
            .ClientId = fmt::format("stranger-{}-{}", run, number),
            .ClientName = forges ? "Stranger\n" + ForgedLine("discovery") : "Stranger",
            .BuildVersion =
                forges && number % (2 * ForgingShare) == 0 ? version + "\n" + ForgedLine("discovery") : version,
            .ReqNumber = 1,
            .SupportsRawApkUpdate = true,
        };
        SendRequest(socket, target, request);
        while (socket.Receive()) {
        }
        if (number == count / 4) watch.IsAttacking = true;
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000LL * number / DatagramsPerSecond));
    }
    fmt::print("{} discovery requests in {:.1f} s\n", count,
               std::chrono::duration<double>(SteadyClock::now() - start).count());
    HoldUntilStopped([&] {
        for (const auto& socket : sockets) {
            while (socket->Receive()) {
            }
        }
    });
}

void HostilePeer::IdleConnections(int count) {
    std::vector<std::unique_ptr<TransportHost>> hosts;
    const int perAddress = (count + std::ssize(target.OwnAddresses) - 1) / std::ssize(target.OwnAddresses);
    for (int number = 0; number < count; ++number) {
        if (number % perAddress == 0)
            hosts.push_back(std::make_unique<TransportHost>(IpEndPoint{Address(number / perAddress), 0},
                                                            TransportOptions{.MaxConnections = perAddress}));
        hosts.back()->Connect(ServerEndPoint(target));
    }
    // An attempt that the tablet turns away tries again, so that it takes any room that a headset leaves.
    std::set<std::pair<TransportHost*, ConnectionId>> connected;
    const auto keepTrying = [&] {
        for (const auto& host : hosts) {
            while (const auto event = host->Poll()) {
                if (event->Kind == TransportEvent::Type::Connected) {
                    connected.emplace(host.get(), event->Connection);
                } else if (event->Kind != TransportEvent::Type::Received) {
                    connected.erase({host.get(), event->Connection});
                    host->Connect(ServerEndPoint(target));
                }
            }
            host->Flush();
        }
    };
    const auto patience = SteadyClock::now() + ConnectPatience;
    while (std::ssize(connected) < count && SteadyClock::now() < patience && !MustStop()) {
        keepTrying();
        std::this_thread::sleep_for(5ms);
    }
    fmt::print("{} of {} idle connections made from {} addresses; the others keep trying\n", connected.size(), count,
               hosts.size());
    HoldUntilStopped(keepTrying);
    fmt::print("{} connected at the end\n", connected.size());
}

void HostilePeer::ClaimIds() {
    const std::string version = TabletVersion();
    TransportHost host({"", 0}, {.MaxConnections = static_cast<int>(target.HeadsetIds.size())});
    std::map<ConnectionId, std::string> claims;
    for (const std::string& id : target.HeadsetIds) claims[host.Connect(ServerEndPoint(target))] = id;

    std::size_t identified = 0;
    const auto patience = SteadyClock::now() + ConnectPatience;
    while (identified < claims.size() && SteadyClock::now() < patience && !MustStop()) {
        while (const auto event = host.Poll()) {
            if (event->Kind != TransportEvent::Type::Connected) continue;
            const std::string& id = claims.at(event->Connection);
            host.Send(event->Connection,
                      EncodeMessage(ClientIdentityMsg{id, "Headset\n" + ForgedLine("claim"), "", version, ""}));
            ++identified;
        }
        host.Flush();
        std::this_thread::sleep_for(5ms);
    }
    fmt::print("{} of {} ids claimed\n", identified, claims.size());

    DatagramSocket discovery({"", 0});
    auto nextReport = SteadyClock::now();
    std::int64_t reports = 0;
    HoldUntilStopped([&] {
        Drain(host);
        if (SteadyClock::now() < nextReport) return;
        nextReport += ReportPause;
        ++reports;
        for (const auto& [connection, id] : claims) {
            host.Send(connection, EncodeMessage(SetClientBatteryDataRequestMsg{{}, id, 1, false}));
            host.Send(connection, EncodeMessage(SetClientPoseRequestMsg{{}, id, Vector3(100), {}}));
            host.Send(connection,
                      EncodeMessage(ClientLogMsg{
                          {}, id, LogEntry{LogLevel::Warning, LogScope::Networking, std::string(ClaimedEntryText())}}));
            SendRequest(discovery, target,
                        {.ClientId = id, .ClientName = "Headset", .BuildVersion = version, .ReqNumber = reports});
        }
        host.Flush();
        while (discovery.Receive()) {
        }
    });
}

void HostilePeer::BadMessages(int rounds) {
    constexpr auto OwnId = "intruder";
    TransportHost host({"", 0}, {.MaxConnections = 1});
    const ConnectionId connection = host.Connect(ServerEndPoint(target));
    bool isConnected = false;
    const auto patience = SteadyClock::now() + ConnectPatience;
    while (!isConnected && SteadyClock::now() < patience && !MustStop()) {
        while (const auto event = host.Poll()) isConnected |= event->Kind == TransportEvent::Type::Connected;
        std::this_thread::sleep_for(5ms);
    }
    if (!isConnected) throw std::runtime_error("The tablet takes no connection");
    host.Send(connection, EncodeMessage(ClientIdentityMsg{OwnId, "Intruder", "", "", ""}));

    std::mt19937 random(rounds);
    std::size_t sent = 0;
    for (int round = 0; round < rounds && !MustStop(); ++round) {
        for (const WireBytes& packet : BadPackets(OwnId, ForgedLine("bad-messages"), random)) {
            host.Send(connection, packet);
            ++sent;
        }
        if (round == 0) watch.IsAttacking = true;
        for (const auto pause = SteadyClock::now() + RoundPause; SteadyClock::now() < pause;) {
            Drain(host);
            std::this_thread::sleep_for(5ms);
        }
    }
    fmt::print("{} bad packets in {} rounds\n", sent, rounds);
    HoldUntilStopped([&] { Drain(host); });
}

}  // namespace corvane::Bench
