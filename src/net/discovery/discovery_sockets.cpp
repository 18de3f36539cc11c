#include "net/discovery/discovery_sockets.h"

#include "net/network_log.h"
#include "platform/device/device.h"

namespace corvane {
namespace {

constexpr auto LoopbackBroadcast = "127.255.255.255";
constexpr auto LinkBroadcast = "255.255.255.255";
// How soon the draining thread notices that it is to stop.
constexpr std::chrono::milliseconds StopLatency{20};
// Taken off one socket before the other is looked at.
constexpr int MaxDatagramsInARow = 256;
// What arrives while the draining thread waits for a processor: a frame's worth of a flood of 100,000 requests a
// second. The system may keep less.
constexpr int ReceiveBufferBytes = 4 << 20;

bool IsLoopback(std::string_view address) {
    return address.starts_with("127.");
}

std::vector<std::string> BroadcastTargets() {
    const IDeviceNetwork& network = Device::Current().Network();
    if (const auto& broadcast = network.FixedBroadcast()) return {*broadcast};
    if (const auto& address = network.FixedAddress()) return {IsLoopback(*address) ? LoopbackBroadcast : LinkBroadcast};
    // Each network by its own address: the general one needs a default route, which a showroom's Wi-Fi may lack.
    auto targets = DatagramSocket::BroadcastAddresses();
    if (targets.empty()) targets.emplace_back(LoopbackBroadcast);
    return targets;
}

}  // namespace

DiscoverySockets::DiscoverySockets(std::uint16_t listenPort)
    : own({Device::Current().Network().FixedAddress().value_or(""), listenPort}) {
    const auto& address = Device::Current().Network().FixedAddress();
    if (address && listenPort != 0)
        broadcasts.emplace(IpEndPoint{IsLoopback(*address) ? LoopbackBroadcast : "", listenPort});
}

void DiscoverySockets::Broadcast(std::uint16_t port, std::span<const std::uint8_t> bytes) {
    const bool wasFailing = std::exchange(isFailing, false);
    for (const std::string& target : BroadcastTargets()) {
        try {
            own.Send({target, port}, bytes);
        } catch (const std::exception& error) {
            if (!wasFailing) NetworkLog::Warning("Could not broadcast a discovery request: {0}", error);
            isFailing = true;
        }
    }
}

DiscoverySockets::~DiscoverySockets() {
    isStopping = true;
    if (draining.joinable()) draining.join();
}

std::optional<Datagram> DiscoverySockets::Receive() {
    if (auto datagram = own.Receive()) return datagram;
    return broadcasts ? broadcasts->Receive() : std::nullopt;
}

void DiscoverySockets::DrainInto(DiscoveryQueue& queue) {
    draining = std::thread([this, &queue] { Drain(queue); });
}

void DiscoverySockets::Drain(DiscoveryQueue& queue) {
    std::vector<DatagramSocket*> sockets{&own};
    if (broadcasts) sockets.push_back(&*broadcasts);
    for (DatagramSocket* socket : sockets) socket->ReserveReceiveBuffer(ReceiveBufferBytes);
    while (!isStopping) {
        if (!DatagramSocket::WaitForAny(sockets, StopLatency)) continue;
        for (DatagramSocket* socket : sockets) {
            for (int count = 0; count < MaxDatagramsInARow; ++count) {
                auto datagram = socket->Receive();
                if (!datagram) break;
                queue.Push(std::move(*datagram));
            }
        }
    }
}

}  // namespace corvane
