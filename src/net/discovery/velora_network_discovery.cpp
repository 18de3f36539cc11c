#include "net/discovery/velora_network_discovery.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <stdexcept>

#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "core/logging/outside_log.h"
#include "core/network/network_constants.h"
#include "core/network/network_utils.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel_wrapper.h"
#include "core/services/service_locator.h"
#include "engine/engine.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "net/client/headset_hooks.h"
#include "net/discovery/discovery_codec.h"
#include "net/discovery/installer_urls.h"
#include "net/network_log.h"
#include "net/server/network_client_management.h"
#include "net/server_uri.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// A flood cannot hold up the frame. On the tablet, what waits beyond that is bounded by the queue.
constexpr int MaxDatagramsPerFrame = 64;
// How often the requests left unread are told, in one line.
constexpr Seconds UnreadTellInterval{10};
// The servers a headset keeps in mind: a tablet that restarts answers anew from its address while its last answers are
// still fresh, and a showroom holds a few tablets. Answers beyond these are not heard, unless they come from the server
// this headset last connected to.
constexpr std::size_t MaxHeardServersPerAddress = 2;
constexpr std::size_t MaxHeardServers = 32;

std::int64_t RandomServerId() {
    std::random_device source;
    return std::uniform_int_distribution<std::int64_t>(1)(source);
}

const std::string& OwnVersion() {
    return ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion();
}

const VeloraClientInfo* FindClient(const std::string& clientId) {
    return OrinRedux::State().NetworkClientInfoListState.GetClient(clientId);
}

// A version is outside text, as long as a datagram allows; its log line, at every request, shows only as much of it
// as tells builds apart, so that a stranger's requests cannot fill the log files.
std::string LoggedVersion(std::string_view version) {
    constexpr std::size_t MaxBytes = 64;
    if (version.size() <= MaxBytes) return std::string(version);
    std::size_t end = MaxBytes;
    while (end > 0 && (static_cast<unsigned char>(version[end]) & 0xC0) == 0x80) --end;
    return std::string(version.substr(0, end)) + "…";
}

// Anyone can send a datagram, and its id and address go on into the preferences, a stream's URL and a file name.
void Sanitize(DiscoveryRequest& request, const IpEndPoint& sender) {
    if (!IsUsableClientId(request.ClientId)) request.ClientId.clear();
    const VeloraClientInfo* known = FindClient(request.ClientId);
    if (known != nullptr && known->ConnectionStatus == ConnectionStatus::Connected) {
        // A connected headset does not search; a restarted one comes from its own address, or from the one it was
        // remembered with, which wins over whoever holds its id. Anyone else only claims its id, and is neither taken
        // up nor answered. The record stays that of the connection until another identifies itself.
        if (sender.Address != known->IpAddress &&
            sender.Address != NetworkClientManagement::PersistedAddressOf(request.ClientId)) {
            throw std::runtime_error(Format("'{0}' is connected from '{1}'", request.ClientId, known->IpAddress));
        }
        request.IpAddress = known->IpAddress;
    } else if (known != nullptr && known->IsFlaggedForAutoConnect) {
        // Anyone may send a datagram in a flagged headset's name: its address is earned by its connections only.
        request.IpAddress = known->IpAddress;
    } else if (!IsDottedIpv4(request.IpAddress)) {
        request.IpAddress = sender.Address;
    }
}

}  // namespace

VeloraNetworkDiscovery::VeloraNetworkDiscovery() : serverId(RandomServerId()) {}

std::string VeloraNetworkDiscovery::LocalIpAddress() {
    return NetworkUtils::GetPrivateIpAddress("");
}

void VeloraNetworkDiscovery::Start() {
    Timers::Every(Lifetime(), std::chrono::milliseconds(IntervalMillis), [this] { Poll(); });
}

void VeloraNetworkDiscovery::StartServerBroadcast(NetworkClientManagement& registry, int discoveryPort,
                                                  std::uint16_t transportPort) {
    trackedNetworkClients = &registry;
    serverPort = transportPort;
    if (discoveryStatus == DiscoveryStatus::AwaitingClients) return;
    SetBroadcastPort(discoveryPort);
    Begin(DiscoveryStatus::AwaitingClients, broadcastPort);
    NetworkLog::Info("Server broadcast started on port {0}.", broadcastPort);
}

void VeloraNetworkDiscovery::StopServerBroadcast() {
    if (discoveryStatus != DiscoveryStatus::AwaitingClients) return;
    Stop();
    NetworkLog::Info("Server broadcast stopped.");
}

void VeloraNetworkDiscovery::StartServerDiscovery(int discoveryPort) {
    if (discoveryStatus == DiscoveryStatus::SearchingServers) return;
    reportedServers.clear();
    heardServers.clear();
    SetBroadcastPort(discoveryPort);
    Timers::Every(Begin(DiscoveryStatus::SearchingServers, 0), RequestInterval, [this] { BroadcastRequest(); });
    NetworkLog::Info("Started server discovery on port {0}.", broadcastPort);
    BroadcastRequest();
}

void VeloraNetworkDiscovery::StopServerDiscovery() {
    if (discoveryStatus != DiscoveryStatus::SearchingServers) return;
    Stop();
    NetworkLog::Info("Stopped discovering servers.");
}

void VeloraNetworkDiscovery::SetBroadcastPort(int port) {
    if (port < NetworkConstants::MinBroadcastPort || port >= NetworkConstants::MaxBroadcastPort) {
        port = NetworkConstants::DefaultBroadcastPort;
        NetworkLog::Warning("Invalid broadcast port number. Using default port {0}.", port);
    }
    broadcastPort = static_cast<std::uint16_t>(port);
}

Lifetime VeloraNetworkDiscovery::Begin(corvane::DiscoveryStatus status, std::uint16_t listenPort) {
    Stop();
    sockets.emplace(listenPort);
    discoveryStatus = status;
    if (status == DiscoveryStatus::AwaitingClients) {
        requests.emplace();
        lastToldUnread = Clock::FrameTime();
        sockets->DrainInto(*requests);
    }
    auto lifetime = activity.RestartWithin(Lifetime());
    Engine::Current().On(FramePhase::Input).Subscribe(lifetime, [this] { ReceiveDatagrams(); });
    return lifetime;
}

void VeloraNetworkDiscovery::Stop() {
    discoveryStatus = DiscoveryStatus::Inactive;
    activity.End();
    sockets.reset();
    requests.reset();
}

void VeloraNetworkDiscovery::ReceiveDatagrams() {
    // Anew at every frame, so that a headset is preferred from the moment it is flagged or connected.
    if (requests) PreferShowHeadsets();
    for (int count = 0; sockets && count < MaxDatagramsPerFrame; ++count) {
        const auto datagram = requests ? requests->Take() : sockets->Receive();
        if (!datagram) return;
        if (discoveryStatus == DiscoveryStatus::AwaitingClients) {
            Answer(*datagram);
        } else if (const auto response =
                       DiscoveryResponseExtensions::ReadDiscoveryResponse(datagram->Bytes, datagram->Sender.Address)) {
            ProcessResponse(*response, datagram->Sender);
        }
    }
}

void VeloraNetworkDiscovery::Poll() {
    if (discoveryStatus == DiscoveryStatus::SearchingServers) {
        ReportServers();
    } else if (discoveryStatus == DiscoveryStatus::AwaitingClients) {
        trackedNetworkClients->UpdateDiscoveryTimePassed(static_cast<float>(Clock::FrameTime().count()));
        if (Clock::FrameTime() - lastToldUnread >= UnreadTellInterval) TellLeftUnread();
    }
}

// An id alone gives no precedence: anyone can name one.
void VeloraNetworkDiscovery::PreferShowHeadsets() {
    const auto remembered = TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIps);
    std::set<std::string> addresses(remembered.begin(), remembered.end());
    addresses.erase(std::string(NetworkConstants::EmptyIp));
    for (const VeloraClientInfo& client : OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos) {
        if (client.ConnectionStatus == ConnectionStatus::Connected) addresses.insert(client.IpAddress);
    }
    requests->SetPreferredAddresses(std::move(addresses));
}

void VeloraNetworkDiscovery::TellLeftUnread() {
    const Seconds interval = Clock::FrameTime() - lastToldUnread;
    lastToldUnread = Clock::FrameTime();
    const DiscoveryQueue::LeftUnread left = requests->TakeLeftUnread();
    if (left.Count == 0) return;
    // Other devices cause it, so it stands with their lines; but its period bounds it, and no sender's budget: the
    // requests of a sender that floods, answered, would spend its budget before the line could tell of the flood.
    const EngineLog::OutsideCause cause(left.MostFrom);
    NetworkLog::Warning(
        "Left {0} discovery requests unread in {1} s, {2} of them from {3}: more came than are "
        "answered",
        left.Count, std::lround(interval.count()), left.MostCount, left.MostFrom);
}

void VeloraNetworkDiscovery::Answer(const Datagram& datagram) {
    const auto request = DiscoveryRequestExtensions::ReadDiscoveryRequest(datagram.Bytes, datagram.Sender.Address);
    if (!request) return;
    try {
        const DiscoveryResponse response = ProcessRequest(*request, datagram.Sender);
        if (sockets) sockets->Send(datagram.Sender, DiscoveryResponseExtensions::WriteDiscoveryResponse(response));
    } catch (const std::exception& error) {
        OutsideLog::Write(datagram.Sender.Address, [&] {
            NetworkLog::Error("Could not answer the discovery request of {0}: {1}", datagram.Sender, error);
        });
    }
}

DiscoveryResponse VeloraNetworkDiscovery::ProcessRequest(DiscoveryRequest request, const IpEndPoint& sender) {
    OutsideLog::Write(sender.Address, [&] {
        NetworkLog::Info("Received DiscoveryRequest from: {0} (v{1}) #{2}", sender.Address,
                         LoggedVersion(request.BuildVersion), request.ReqNumber);
    });
    Sanitize(request, sender);
    const float time = static_cast<float>(Clock::FrameTime().count());
    if (IsUsableClientId(request.ClientId)) {
        trackedNetworkClients->AddOrUpdate(request, time);
    } else {
        // Without an id the registry only says so, in a line that the sender causes.
        OutsideLog::Write(sender.Address, [&] { trackedNetworkClients->AddOrUpdate(request, time); });
    }

    const VeloraClientInfo* client = FindClient(request.ClientId);
    const bool isSameVersion = request.QualifiedVersion() == OwnVersion();
    DiscoveryResponse response{
        .Uri = ServerUri{.Host = NetworkUtils::GetPrivateIpAddress(NetworkConstants::EmptyIp), .Port = serverPort}
                   .ToString(),
        .ServerId = serverId,
        .AppName = Device::Current().Application().ProductName(),
        .DeviceName = DeviceInfo::Name(),
        .QualifiedApplicationVersion = OwnVersion(),
        .DoAutoConnectPlease = client != nullptr && isSameVersion && client->IsFlaggedForAutoConnect,
        .DoUpdatePlease = client != nullptr && !isSameVersion && client->ShouldUpdate,
    };
    if (response.DoUpdatePlease) {
        response.ApkUpdateUrl = request.SupportsRawApkUpdate ? NetworkConstants::HeadsetApkUrl()
                                                             : NetworkConstants::HeadsetApkAssetBundleUrl();
    }
    return response;
}

void VeloraNetworkDiscovery::BroadcastRequest() {
    if (sockets) sockets->Broadcast(broadcastPort, DiscoveryRequestExtensions::WriteDiscoveryRequest(GetRequest()));
}

DiscoveryRequest VeloraNetworkDiscovery::GetRequest() {
    DiscoveryRequest request{
        .ClientId = CorvaneApplicationContext::GetClientId(),
        .ClientName = DeviceInfo::Name() + "-" + Device::Current().System().OperatingSystem,
        .IpAddress = LocalIpAddress(),
        .BuildVersion = OwnVersion(),
        .ReqNumber = ++requestSequence,
        .SupportsRawApkUpdate = true,
    };
    if (const auto* updater = ServiceLocator::TryGet<IUpdateProgress>(true)) {
        request.UpdateStatus = updater->CurrentUpdateStatus();
        request.UpdateError = updater->HeadsetUpdateError();
    }
    return request;
}

void VeloraNetworkDiscovery::ProcessResponse(DiscoveryResponse response, const IpEndPoint& sender) {
    if (!response.Uri) {
        return OutsideLog::Write(
            sender.Address, [&] { NetworkLog::Warning("Dropped a DiscoveryResponse without a URI from {0}", sender); });
    }

    // A tablet with several addresses cannot know which of them this headset reaches; the answer came from one.
    ServerUri uri = ServerUri::Parse(*response.Uri);
    uri.Host = sender.Address;
    response.Uri = uri.ToString();
    response.EndPoint = sender;

    const auto known = std::ranges::find(heardServers, response, &HeardServer::Response);
    if (known != heardServers.end()) {
        known->TimeHeard = Clock::FrameTime();
        return;
    }
    // A new answer from an address that has said enough takes the place of its oldest; a new address waits for room,
    // except the preferred server's, which takes the place of the oldest answer from elsewhere.
    const auto heardLongestAgo = [&](auto&& isCandidate) {
        auto oldest = heardServers.end();
        for (auto each = heardServers.begin(); each != heardServers.end(); ++each) {
            if (isCandidate(*each) && (oldest == heardServers.end() || each->TimeHeard < oldest->TimeHeard)) {
                oldest = each;
            }
        }
        return oldest;
    };
    const auto isFromSender = [&](const HeardServer& server) {
        return server.Response.EndPoint.Address == sender.Address;
    };
    if (static_cast<std::size_t>(std::ranges::count_if(heardServers, isFromSender)) >= MaxHeardServersPerAddress) {
        heardServers.erase(heardLongestAgo(isFromSender));
    } else if (heardServers.size() >= MaxHeardServers) {
        if (sender.Address != preferredServerAddress) return;
        heardServers.erase(heardLongestAgo([&](const HeardServer& server) { return !isFromSender(server); }));
    }
    heardServers.push_back({std::move(response), Clock::FrameTime()});
}

void VeloraNetworkDiscovery::ReportServers() {
    std::erase_if(heardServers, [](const HeardServer& server) {
        return Clock::FrameTime() - server.TimeHeard > DiscoveredServerAvailabilityTimeout;
    });
    std::vector<DiscoveryResponse> servers;
    servers.reserve(heardServers.size());
    for (const HeardServer& server : heardServers) servers.push_back(server.Response);
    if (servers == reportedServers) return;
    reportedServers = servers;
    serversDiscovered.Emit(servers);
}

}  // namespace corvane
