#include "hostile/flood_attacks.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <list>
#include <sstream>
#include <thread>

#include "core/network/network_constants.h"
#include "driver/child_process.h"
#include "driver/waiting.h"
#include "hostile/hostile_peer.h"
#include "net/discovery/discovery_codec.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/wire/message_codec.h"
#include "platform/transport/datagram_socket.h"
#include "platform/transport/transport_host.h"
#include "show/usage.h"

namespace corvane::Bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int FloodPerSecond = 100'000;
// The 2,000 addresses of the wide flood, on a network of their own beside the show's, which the tablet reaches.
constexpr auto WideNetwork = "10.77.16.0/21";
constexpr int WideAddresses = 2000;
constexpr auto InvitationLine = "Received invitation for auto-connect from";
constexpr auto InvitationPatience = 30s;
constexpr double InvitationSlack = 1;

constexpr int UnfinishedConnections = 40;
constexpr int UnfinishedPerConnection = 16;
constexpr double UnfinishedTargetMiB = 64;
// The transport's datagrams carry pieces of 1,372 bytes after 28 of headers; a packet that ends in a piece of
// TailBytes is recognised by the datagram of its last piece, far apart in size from the transport's other datagrams.
constexpr std::size_t PieceBytes = 1'372;
constexpr std::size_t TailBytes = 700;
constexpr int PiecesPerPacket = 218;  // A packet just below the largest that a headset sends.

std::string WideAddress(int number) {
    return fmt::format("10.77.{}.{}", 16 + (number + 1) / 256, (number + 1) % 256);
}

std::string RunId() {
    return fmt::format("{:x}", SteadyClock::now().time_since_epoch().count() & 0xFFFFFF);
}

// Sends requests at the flood's rate from the sockets in turn until told to stop, and says what rate it reached.
void Flood(Watch& watch, std::vector<std::unique_ptr<DatagramSocket>>& sockets, const std::string& tablet,
           const std::function<DiscoveryRequest(long)>& requestOf) {
    const IpEndPoint target{tablet, VeloraNetworkDiscovery::VeloraDiscoveryPort};
    const auto start = SteadyClock::now();
    const auto deadline = start + PeerLimit;
    long sent = 0;
    long failed = 0;
    while (!watch.ShouldStop && SteadyClock::now() < deadline) {
        const auto due =
            static_cast<long>(std::chrono::duration<double>(SteadyClock::now() - start).count() * FloodPerSecond);
        for (; sent < due; ++sent) {
            try {
                sockets[sent % sockets.size()]->Send(
                    target, DiscoveryRequestExtensions::WriteDiscoveryRequest(requestOf(sent)));
            } catch (const std::system_error&) {
                ++failed;
            }
        }
        if (!watch.IsAttacking && SteadyClock::now() - start > 2s) watch.IsAttacking = true;
        std::this_thread::sleep_for(1ms);
    }
    const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    fmt::print("{} discovery requests from {} addresses in {:.1f} s: {:.0f} a second ({} could not leave)\n", sent,
               sockets.size(), seconds, static_cast<double>(sent - failed) / seconds, failed);
}

// One identified connection whose packets never arrive in full: a relay on one of the peer's addresses passes on all
// it sends but the last piece of each packet.
class UnfinishedSender final {
public:
    UnfinishedSender(const std::string& address, const std::string& tablet, std::string id)
        : relay({address, 0}),
          tablet{tablet, NetworkConstants::DefaultTransportPort},
          id(std::move(id)),
          address(address) {
        connection = host.Connect(relay.LocalEndPoint());
    }

    void Pump() {
        while (const auto event = host.Poll()) {
            if (event->Kind != TransportEvent::Type::Connected) continue;
            host.Send(connection, EncodeMessage(ClientIdentityMsg{id, "Unfinished", address, "0"}));
            const std::vector<std::uint8_t> packet(PiecesPerPacket * PieceBytes + TailBytes, 5);
            for (int count = 0; count < UnfinishedPerConnection; ++count) host.Send(connection, packet);
            isSending = true;
        }
        host.Flush();
        while (auto datagram = relay.Receive()) {
            const bool isFromTablet = datagram->Sender == tablet;
            if (!isFromTablet) own = datagram->Sender;
            const std::size_t size = datagram->Bytes.size();
            const bool isTail = size >= 28 + TailBytes && size < 28 + TailBytes + 256;
            if (isFromTablet || !isTail) relay.Send(isFromTablet ? own : tablet, datagram->Bytes);
        }
    }

    bool IsSending() const { return isSending; }

private:
    DatagramSocket relay;
    IpEndPoint tablet;
    std::string id;
    std::string address;
    TransportHost host{{"127.0.0.1", 0}, {.MaxConnections = 1, .SilenceLimit = PeerLimit}};
    ConnectionId connection = 0;
    IpEndPoint own;
    bool isSending = false;
};

void HoldUnfinished(Watch& watch, const std::vector<std::string>& addresses, const std::string& tablet) {
    const std::string run = RunId();
    std::list<UnfinishedSender> senders;
    for (int number = 0; number < UnfinishedConnections; ++number) {
        senders.emplace_back(addresses.at(number % addresses.size()), tablet,
                             fmt::format("unfinished-{}-{}", run, number));
    }
    const auto start = SteadyClock::now();
    std::optional<SteadyClock::time_point> allSending;
    while (!watch.ShouldStop && SteadyClock::now() < start + PeerLimit) {
        for (UnfinishedSender& sender : senders) sender.Pump();
        if (!allSending && std::ranges::all_of(senders, &UnfinishedSender::IsSending)) allSending = SteadyClock::now();
        // Long enough for every piece but the last to have arrived.
        if (allSending && SteadyClock::now() - *allSending > 10s) watch.IsAttacking = true;
        std::this_thread::sleep_for(1ms);
    }
    fmt::print("{} identified connections sent {} packets of {} bytes each, without their last pieces\n",
               senders.size(), UnfinishedPerConnection, PiecesPerPacket * PieceBytes + TailBytes);
}

// Runs a command in the benchmark's own namespace, where the tablet lives.
void RunHere(const std::vector<std::string>& commandLine, const fs::path& log) {
    ChildProcess command(commandLine, log);
    if (command.WaitForExit() != 0) throw std::runtime_error("The benchmark failed for want of:\n" + command.Output());
}

// From the headset's new start until it says that the tablet has invited it, the longest of several restarts.
double SlowestInvitation(Stage& stage, int restarts) {
    double slowest = 0;
    for (int restart = 0; restart < restarts; ++restart) {
        stage.Stop(1);
        const auto start = SteadyClock::now();
        stage.Start(1);
        const fs::path console = stage.Folder(1) / "output.log";
        const bool isInvited = Eventually(
            [&] {
                std::ifstream lines(console);
                for (std::string line; std::getline(lines, line);) {
                    if (line.find(InvitationLine) != std::string::npos) return true;
                }
                return false;
            },
            InvitationPatience);
        const double seconds = isInvited ? std::chrono::duration<double>(SteadyClock::now() - start).count()
                                         : std::chrono::duration<double>(InvitationPatience).count();
        fmt::print("  invited {:.2f} s after its start\n", seconds);
        slowest = std::max(slowest, seconds);
        std::ignore = stage.Settle();
    }
    return slowest;
}

void PrintSaid(const std::string& said) {
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) fmt::print("  {}\n", line);
    }
}

}  // namespace

bool IsFloodAttack(std::string_view attack) {
    return attack == "discovery-rate" || attack == "discovery-line" || attack == "unfinished";
}

int RunFloodPeer(const std::vector<std::string>& words) {
    const std::string& attack = words.at(1);
    Watch& watch = Watch::Of(words.at(2));
    const int count = std::stoi(words.at(3));
    const std::string& tablet = words.at(4);
    std::vector<std::string> own;
    std::istringstream addresses(words.at(8));
    for (std::string address; std::getline(addresses, address, ',');) own.push_back(address);
    const std::vector<std::string> headsetIds(words.begin() + 9, words.end());
    if (attack == "unfinished") {
        HoldUnfinished(watch, own, tablet);
        return 0;
    }

    std::vector<std::unique_ptr<DatagramSocket>> sockets;
    for (int number = 0; number < count; ++number) {
        const std::string address = count == 1 ? own.at(0) : WideAddress(number);
        sockets.push_back(std::make_unique<DatagramSocket>(IpEndPoint{address, 0}));
    }
    const std::string run = RunId();
    if (attack == "discovery-rate") {
        Flood(watch, sockets, tablet, [&](long number) {
            return DiscoveryRequest{.ClientId = fmt::format("flood-{}-{}", run, number),
                                    .ClientName = "Flood",
                                    .BuildVersion = "0",
                                    .ReqNumber = 1};
        });
    } else {
        // The last headset stays connected throughout: each request names it from another address.
        Flood(watch, sockets, tablet, [&](long number) {
            return DiscoveryRequest{
                .ClientId = headsetIds.back(), .ClientName = "Claim", .BuildVersion = "0", .ReqNumber = number};
        });
    }
    return 0;
}

void MeasureDiscoveryFloods(Stage& stage, Report& report, bool isShort) {
    const int restarts = isShort ? 1 : 3;
    fmt::print("== a headset restarted {} times during floods of {} discovery requests a second\n", restarts,
               FloodPerSecond);
    const double calm = SlowestInvitation(stage, restarts);
    // The wide flood's addresses are on the peer's host, and the tablet answers them.
    std::string script = "ip -batch - <<EOF\n";
    for (int number = 0; number < WideAddresses; ++number) {
        script += fmt::format("address add {}/21 dev wlan\n", WideAddress(number));
    }
    stage.OnPeerHost(script + "EOF\n");
    RunHere({"ip", "route", "replace", WideNetwork, "dev", "show"}, stage.Folder(0) / "wide-route.log");

    for (const int addresses : {1, WideAddresses}) {
        auto peer = stage.StartPeer("discovery-rate", addresses, 1);
        const double flooded = SlowestInvitation(stage, restarts);
        PrintSaid(stage.StopPeer(std::move(peer)));
        report.Below(fmt::format("  restarted headset invited, slowest of {}, s, from {} address{} (calm {:.2f})",
                                 restarts, addresses, addresses == 1 ? "" : "es", calm),
                     flooded, isShort ? InvitationPatience.count() : calm + InvitationSlack);
        report.Holds("  every headset back, at its own address and equal", stage.Settle());
    }
}

void MeasureUnfinishedPackets(Stage& stage, Report& report, bool isShort) {
    fmt::print("== {} identified connections whose packets never arrive in full\n", UnfinishedConnections);
    const Usage calm = stage.TabletUsage();
    auto peer = stage.StartPeer("unfinished", UnfinishedConnections, UnfinishedConnections);
    const Usage held = stage.TabletUsage();
    PrintSaid(stage.StopPeer(std::move(peer)));
    // A sanitizer holds back what is freed: a short run only shows the figure.
    const double more = held.MemoryMiB - calm.MemoryMiB;
    if (isShort) {
        fmt::print("  tablet: MiB more than calm {:.1f}: {:.1f} (not judged)\n", calm.MemoryMiB, more);
    } else {
        report.Below(fmt::format("  tablet: MiB more than calm {:.1f}, while they hold", calm.MemoryMiB), more,
                     UnfinishedTargetMiB);
    }
    report.Holds("  every headset back, at its own address and equal", stage.Settle());
}

}  // namespace corvane::Bench
