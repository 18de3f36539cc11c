// How headsets and tablets find each other. On a headset it broadcasts requests and keeps a list of the tablets that
// answer. On the tablet it enters each requester in the registry, and answers whether it should connect or update.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/streams/event.h"
#include "engine/time/seconds.h"
#include "net/discovery/discovery_sockets.h"
#include "state/network/client_contracts.h"

namespace corvane {

class NetworkClientManagement;

class VeloraNetworkDiscovery final : public Component, public IServerDiscovery {
public:
    static constexpr int VeloraDiscoveryPort = 48777;
    static constexpr int IntervalMillis = 256;
    static constexpr Seconds RequestInterval{3};
    static constexpr Seconds DiscoveredServerAvailabilityTimeout{4};

    VeloraNetworkDiscovery();

    corvane::DiscoveryStatus DiscoveryStatus() const { return discoveryStatus; }
    static std::string LocalIpAddress();

    // The tablet's side. Its answers point to `transportPort`. Throws when the discovery port cannot be opened.
    void StartServerBroadcast(NetworkClientManagement& registry, int discoveryPort, std::uint16_t transportPort);
    void StopServerBroadcast();

    // A headset's side.
    void StartServerDiscovery(int discoveryPort) override;
    void StopServerDiscovery() override;
    const Event<std::vector<DiscoveryResponse>>& OnServersDiscovered() const override { return serversDiscovered; }
    // Its answers are heard however many others answer: the server this headset last connected to.
    void PreferServer(const std::string& address) { preferredServerAddress = address; }

private:
    struct HeardServer {
        DiscoveryResponse Response;
        Seconds TimeHeard;
    };

    void Start() override;
    void OnDestroyed() override { Stop(); }

    void SetBroadcastPort(int port);
    corvane::Lifetime Begin(corvane::DiscoveryStatus status, std::uint16_t listenPort);
    void Stop();
    void ReceiveDatagrams();
    void Poll();
    // The addresses of the show's headsets: those remembered with a flag, and those connected.
    void PreferShowHeadsets();
    void TellLeftUnread();

    void Answer(const Datagram& datagram);
    DiscoveryResponse ProcessRequest(DiscoveryRequest request, const IpEndPoint& sender);

    void BroadcastRequest();
    DiscoveryRequest GetRequest();
    void ProcessResponse(DiscoveryResponse response, const IpEndPoint& sender);
    void ReportServers();

    corvane::DiscoveryStatus discoveryStatus = DiscoveryStatus::Inactive;
    std::uint16_t broadcastPort = VeloraDiscoveryPort;
    std::optional<DiscoveryQueue> requests;  // The tablet's, filled by the sockets' own thread.
    std::optional<DiscoverySockets> sockets;
    Seconds lastToldUnread{};
    LifetimeSource activity;

    const std::int64_t serverId;
    std::uint16_t serverPort = 0;
    NetworkClientManagement* trackedNetworkClients = nullptr;

    std::int64_t requestSequence = 0;
    std::vector<HeardServer> heardServers;
    std::string preferredServerAddress;
    std::vector<DiscoveryResponse> reportedServers;
    Event<std::vector<DiscoveryResponse>> serversDiscovered;
};

}  // namespace corvane
