#include "net/server/velora_network_server.h"

#include <cmath>

#include "core/logging/outside_log.h"
#include "core/network/network_utils.h"
#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/network_log.h"
#include "net/server/state_sharing_proxy.h"
#include "net/wire/message_text.h"
#include "net/wire/wire_format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr auto GreetingText = "Greetings, please identify!";
constexpr auto FarewellText = "Goodbye";

// A headset answers the greeting within a round trip. A connection that stays silent holds one of the transport's
// places, and enough of them would keep every headset out.
constexpr Seconds IdentityTimeLimit{5};
// A headset that restarts has its new connection beside the old one until that times out.
constexpr std::ptrdiff_t MaxConnectionsPerAddress = 4;
// The transport's places. Strangers that keep connecting hold four places an address until they are dropped, so a few
// dozen addresses would fill a hundred, and a headset coming back would wait for one to free.
constexpr int MaxConnections = 1024;
// Far more log lines than a headset forwards in the round trip before its identity arrives. Of its other reports, only
// the newest of each kind is held: each tells all there is to know of what it reports.
constexpr std::size_t MaxHeldLogLines = 32;

template <class Message>
concept SpeaksForAHeadset = requires(const Message& message) { message.ClientId; };

template <class... Messages>
constexpr std::size_t ReportKinds(std::type_identity<std::variant<Messages...>>) {
    return (std::size_t{0} + ... + (SpeaksForAHeadset<Messages> && !std::same_as<Messages, ClientLogMsg> ? 1 : 0));
}

constexpr std::size_t HeldReportKinds =
    ReportKinds(std::type_identity<AnyRequestMsg>()) + ReportKinds(std::type_identity<AnyCommunicationMsg>());

// The largest packets that a headset sends, with every text as long as the wire allows.
constexpr std::size_t LargestIdentityPacket = LargestPacket(std::type_identity<std::variant<ClientIdentityMsg>>());
constexpr std::size_t LargestReportPacket = std::max(LargestPacket(std::type_identity<AnyRequestMsg>()),
                                                     LargestPacket(std::type_identity<AnyCommunicationMsg>()));
constexpr std::size_t LargestHeadsetPacket = std::max(LargestIdentityPacket, LargestReportPacket);
// All that a headset sends before its identity has arrived: the identity, and what is held for it meanwhile.
constexpr std::size_t MaxBytesBeforeIdentity =
    LargestIdentityPacket + (MaxHeldLogLines + HeldReportKinds) * LargestReportPacket;
// All that the connections without an identity may have sent together. A headset sends a few kilobytes before its
// identity, so a whole fleet starting at once stays far below it, and the connection that has sent the most, the one
// dropped when it is reached, is never a behaving headset's while others hold more.
constexpr std::size_t MaxBytesBeforeIdentityInAll = 4 * MaxBytesBeforeIdentity;
// What a headset holds while its packets arrive: its identity and its poses take a few hundred bytes, a forwarded log
// line with its stack a few kilobytes, and on a lossy link a frame's pose each for up to half a second waits behind one
// that is sent again. Only a line as long as the wire allows holds more, and only while its pieces arrive.
constexpr std::size_t HeldByABehavingHeadset = 32 * 1024;
// What all connections may hold together in packets that have not all arrived: every place holding what a headset
// holds, and a few of the largest packets beside. Past it, the connection that holds the most is dropped, never one
// that holds no more than a headset does, so an attack on any number of places keeps the total within it.
constexpr std::size_t MaxHeldInAll = MaxConnections * HeldByABehavingHeadset + 8 * LargestHeadsetPacket;

// Whether a value holds no infinity and no NaN, in any of its fields.
template <class T>
bool HasOnlyFiniteNumbers(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    } else if constexpr (WireRecord<T>) {
        return std::apply([](const auto&... fields) { return (HasOnlyFiniteNumbers(fields) && ...); },
                          T::Fields(value));
    } else {
        return true;
    }
}

IActionMap& ActionMap() {
    return ServiceLocator::Get<IActionMap>();
}

}  // namespace

// What becomes of one message of one headset.
struct VeloraNetworkServer::MessageHandler {
    VeloraNetworkServer& Server;
    Peer& Sender;
    std::string_view Name;

    template <class Message>
    void operator()(const Message& message) {
        if constexpr (std::derived_from<Message, StateMsg> || std::derived_from<Message, ActionMsg>) {
            Drop("it is not meant for the server");
        } else if (!HasOnlyFiniteNumbers(message)) {
            Drop("it holds a number that is not finite");
        } else if constexpr (SpeaksForAHeadset<Message>) {
            if (!AcceptsId(message.ClientId)) return;
            if constexpr (std::same_as<Message, ClientIdentityMsg>) {
                Identify(message);
            } else if (Sender.IsIdentified) {
                Apply(message);
            } else {
                Hold(message);
            }
        } else {
            Apply(message);
        }
    }

    // A headset speaks only for itself.
    bool AcceptsId(const std::string& clientId) {
        if (!IsUsableClientId(clientId)) {
            Drop("ClientId empty");
            return false;
        }
        if (!Sender.ClientId) Sender.ClientId = clientId;
        if (Sender.ClientId != clientId)
            Drop(Format("it names '{0}', but comes from '{1}'", clientId, Sender.ClientId));
        return Sender.ClientId == clientId;
    }

    // A peer may send such messages without end: each of its lines counts against its address's budget.
    void Drop(std::string_view reason) const {
        OutsideLog::Write(Sender.Connection.Address, [&] {
            NetworkLog::Error("Dropped {0} from {1} ({2}): {3}", Name, Sender.Connection.Address, Sender.Connection.Id,
                              reason);
        });
    }

    // Only a headset that said who it is may report, so that nothing of it outlives its connection. On a slow link a
    // headset reports for a while before its identity arrives, which is no fault of its own.
    void Hold(const AnyMsg& message) const {
        auto& held = Sender.HeldReports;
        if (!std::holds_alternative<ClientLogMsg>(message)) {
            std::erase_if(held, [&](const AnyMsg& each) { return each.index() == message.index(); });
        } else if (std::ranges::count_if(held, [](const AnyMsg& each) {
                       return std::holds_alternative<ClientLogMsg>(each);
                   }) >= static_cast<std::ptrdiff_t>(MaxHeldLogLines)) {
            ++Sender.DroppedLogLines;
            return;
        }
        held.push_back(message);
    }

    void Identify(ClientIdentityMsg identity) const {
        // A connection may say who it is again at every message.
        OutsideLog::Write(Sender.Connection.Address,
                          [&] { NetworkLog::Info("Client identified itself: {0})", MessageText(identity)); });
        if (!identity.IpAddress.empty() && identity.IpAddress != Sender.Connection.Address) {
            OutsideLog::Write(Sender.Connection.Address, [&] {
                NetworkLog::Warning("Client self-reported wrong IP address: {0}", identity.IpAddress);
            });
        }
        // A headset that restarted comes back from its own address, or from the one it was remembered with; another
        // device only claims its id, unless it comes from there.
        const std::string& address = Sender.Connection.Address;
        const auto holder = Server.ConnectionOf(identity.ClientId);
        const bool isElsewhere = holder && holder->Address != address;
        if (isElsewhere && !Server.registry.WinsClaim(identity.ClientId, address)) {
            return Drop(Format("'{0}' is connected from '{1}'", identity.ClientId, holder->Address));
        }
        identity.IpAddress = address;
        Server.registry.AddConnectionToClient(identity, Sender.Connection);
        Sender.IsIdentified = true;
        // A headset may send its identity again; what it sent before the first counts no more.
        Server.bytesBeforeIdentity -= std::exchange(Sender.BytesBeforeIdentity, 0);
        if (isElsewhere) Server.TakeIdFromOthers(identity.ClientId, address);
        if (const int dropped = std::exchange(Sender.DroppedLogLines, 0); dropped > 0) {
            OutsideLog::Write(address, [&] {
                NetworkLog::Info("Dropped {0} log lines of {1}({2}) that came before its identity", dropped, address,
                                 Sender.Connection.Id);
            });
        }
        for (const AnyMsg& report : std::exchange(Sender.HeldReports, {})) {
            std::visit(MessageHandler{Server, Sender, MessageName(report)}, report);
        }
    }
    void Apply(const SetVehicleExteriorColorRequestMsg& message) const {
        ActionMap().RequestSetVehicleExteriorColor(message.ColorId);
    }
    void Apply(const SetClientBatteryDataRequestMsg& message) const {
        ActionMap().RequestSetClientBatteryData(message.ClientId, message.BatteryLevel, message.IsCharging);
    }
    void Apply(const SetClientPoseRequestMsg& message) const {
        ActionMap().RequestSetClientPose(message.ClientId, message.Position, message.Rotation);
    }
    void Apply(const SetClientAssetSyncStateMsg& message) const {
        ActionMap().RequestSetClientAssetSyncStatus(message.ClientId, message.Status);
    }
    void Apply(const SetClientAssetSyncProgressMsg& message) const {
        ActionMap().RequestSetClientAssetSyncProgress(message.ClientId, message.Progress);
    }
    void Apply(const SetTriggerDurationRequestMsg& message) const {
        ActionMap().RequestSetTriggerDuration(message.Id.value_or(""), message.Duration);
    }
    void Apply(const SetTriggerActiveRequestMsg& message) const {
        ActionMap().RequestSetTriggerActive(message.Id.value_or(""), message.Active);
    }
    void Apply(const HeadsetCalibrationStateMsg& message) const {
        ActionMap().RequestSetClientCalibrationPhase(message.ClientId, message.Phase);
        Server.calibrationStateReceived.Emit({{message.ClientId}, message.Phase});
    }
    void Apply(const ClientLogMsg& message) const {
        if (!message.LogEntry) return Drop("it has no entry");
        Server.logReceived.Emit({{message.ClientId}, *message.LogEntry});
    }
    void Apply(const FirmwareVersionMsg& message) const {
        ActionMap().RequestSetClientFirmwareVersion(message.ClientId, message.Version);
    }
    void Apply(const FirmwareUpdateStateMsg& message) const {
        ActionMap().RequestSetClientFirmwareUpdateState(message.ClientId, message.State);
    }
};

VeloraNetworkServer::VeloraNetworkServer(int port) : port(NetworkUtils::CheckedTransportPort(port)) {}

void VeloraNetworkServer::StartNetworkServer() {
    if (IsServerActive()) return;
    try {
        registry.Startup();
        OpenTransport(port, {.MaxConnections = MaxConnections,
                             .MaxReceivedPacketSize = LargestHeadsetPacket,
                             .MaxHeldInAll = MaxHeldInAll,
                             .MaxHeldUnchecked = HeldByABehavingHeadset});
        NetworkLog::Info("Server started @ {0}:{1}", NetworkUtils::GetLocalIpAddress(), port);
        NetworkDiscovery().StartServerBroadcast(registry, VeloraNetworkDiscovery::VeloraDiscoveryPort, port);
    } catch (const std::exception& error) {
        CloseTransport();
        NetworkLog::Error("Failed starting server: {0}", error);
    }
}

void VeloraNetworkServer::StopNetworkServer() {
    if (!IsServerActive()) return;
    NetworkDiscovery().StopServerBroadcast();
    CloseTransport();
    for (const auto& [id, peer] : std::exchange(peers, {})) HandleDisconnected(peer.Connection);
    bytesBeforeIdentity = 0;
    NetworkLog::Info("Server stopped.");
}

// An update leaves while the store is still publishing: whatever the publication's later listeners do, such as
// rewriting the preferences file on a busy disk, must not hold up every headset.
void VeloraNetworkServer::SendStateUpdate(const AnyStateMsg& message) {
    if (!isSharingState) return;
    SendToAll(ToAnyMsg(message));
    FlushTransport();
}

void VeloraNetworkServer::HoldBackState() {
    isSharingState = false;
    Timers::After(holdingBack.RestartWithin(Lifetime()), StateHoldBackLimit, [this] {
        NetworkLog::Warning("Shared the state with the headsets: the show was not restored within {0} s",
                            StateHoldBackLimit.count());
        ShareState();
    });
}

void VeloraNetworkServer::ShareState() {
    holdingBack.End();
    if (std::exchange(isSharingState, true)) return;
    for (const auto& [id, peer] : peers) PushCompleteState(id);
    FlushTransport();
}

void VeloraNetworkServer::CommandClientDisconnect(const std::string& clientId) {
    SendMessageToClient(clientId, ConnectionControlMsg{{}, ConnectionCmd::Disconnect, FarewellText});
}

void VeloraNetworkServer::SetClientAutoConnectFlag(const std::string& clientId, bool flag) {
    registry.SetClientAutoConnectFlag(clientId, flag);
}

void VeloraNetworkServer::SendMessageToAllClients(const AnyActionMsg& message) {
    const AnyMsg command = ToAnyMsg(message);
    NetworkLog::Info("Send {0} to all clients", MessageText(command));
    SendToAll(command);
}

void VeloraNetworkServer::SendMessageToClient(const std::string& clientId, const AnyActionMsg& message) {
    if (const auto connection = registry.GetConnection(clientId)) Send(*connection, ToAnyMsg(message));
}

bool VeloraNetworkServer::TakesPacket(const NetworkConnection& connection, std::size_t bytes) {
    const auto peer = peers.find(connection.Id);
    if (peer == peers.end()) return false;
    if (peer->second.IsIdentified) return true;
    peer->second.BytesBeforeIdentity += bytes;
    bytesBeforeIdentity += bytes;
    if (peer->second.BytesBeforeIdentity > MaxBytesBeforeIdentity) {
        OutsideLog::Write(connection.Address, [&] {
            NetworkLog::Warning("Dropped {0}({1}): it sent more than {2} bytes without identifying itself",
                                connection.Address, connection.Id, MaxBytesBeforeIdentity);
        });
        Drop(connection);
        return false;
    }
    if (bytesBeforeIdentity <= MaxBytesBeforeIdentityInAll) return true;
    const NetworkConnection largest = LargestSenderBeforeIdentity();
    OutsideLog::Write(largest.Address, [&] {
        NetworkLog::Warning(
            "Dropped {0}({1}): of the connections without an identity, which sent more than {2} bytes "
            "in all, it sent the most",
            largest.Address, largest.Id, MaxBytesBeforeIdentityInAll);
    });
    Drop(largest);
    return largest.Id != connection.Id;
}

NetworkConnection VeloraNetworkServer::LargestSenderBeforeIdentity() const {
    const Peer* largest = nullptr;
    for (const auto& [id, peer] : peers) {
        if (!peer.IsIdentified && (!largest || peer.BytesBeforeIdentity > largest->BytesBeforeIdentity)) {
            largest = &peer;
        }
    }
    return largest->Connection;
}

void VeloraNetworkServer::HandleConnected(const NetworkConnection& connection) {
    if (ConnectionsFrom(connection.Address) >= MaxConnectionsPerAddress) {
        if (fullAddresses.insert(connection.Address).second) {
            OutsideLog::Write(connection.Address, [&] {
                NetworkLog::Warning("Refused connections from {0}: it holds {1} already", connection.Address,
                                    MaxConnectionsPerAddress);
            });
        }
        return RefuseConnection(connection.Id);
    }
    peers[connection.Id] = {connection};
    OutsideLog::Write(connection.Address, [&] {
        NetworkLog::Info("Client connected to server: {0}({1})", connection.Address, connection.Id);
    });
    Send(connection.Id, ConnectionControlMsg{{}, ConnectionCmd::Identify, GreetingText});
    if (isSharingState) PushCompleteState(connection.Id);
    Timers::After(Lifetime(), IdentityTimeLimit, [this, id = connection.Id] { DropUnidentified(id); });
    clientConnected.Emit(connection.Id);
}

void VeloraNetworkServer::HandleMessage(const NetworkConnection& connection, const AnyMsg& message) {
    std::visit(MessageHandler{*this, peers.at(connection.Id), MessageName(message)}, message);
}

void VeloraNetworkServer::HandleError(const NetworkConnection& connection, std::string_view kind,
                                      std::string_view reason) {
    OutsideLog::Write(connection.Address, [&] {
        NetworkLog::Info("Error({0}): {1} ({2}) - reason: {3}", kind, connection.Address, connection.Id, reason);
    });
}

void VeloraNetworkServer::HandleDisconnected(const NetworkConnection& connection) {
    if (const auto peer = peers.find(connection.Id); peer != peers.end()) {
        bytesBeforeIdentity -= peer->second.BytesBeforeIdentity;
        peers.erase(peer);
    }
    fullAddresses.erase(connection.Address);
    OutsideLog::Write(connection.Address,
                      [&] { NetworkLog::Info("Client disconnected: {0} ({1})", connection.Address, connection.Id); });
    registry.RemoveConnectionToClient(connection);
    clientDisconnected.Emit(connection.Id);
}

void VeloraNetworkServer::PushCompleteState(ConnectionId connection) {
    Send(connection, SharedStateOf(OrinRedux::State()));
}

void VeloraNetworkServer::DropUnidentified(ConnectionId connection) {
    const auto peer = peers.find(connection);
    if (peer == peers.end() || peer->second.IsIdentified) return;
    const NetworkConnection dropped = peer->second.Connection;
    OutsideLog::Write(dropped.Address, [&] {
        NetworkLog::Warning("Dropped {0}({1}): it did not identify itself within {2} s", dropped.Address, dropped.Id,
                            IdentityTimeLimit.count());
    });
    Drop(dropped);
}

void VeloraNetworkServer::Drop(const NetworkConnection& connection) {
    RefuseConnection(connection.Id);
    HandleDisconnected(connection);
}

void VeloraNetworkServer::TakeIdFromOthers(const std::string& clientId, const std::string& address) {
    std::vector<NetworkConnection> others;
    for (const auto& [id, peer] : peers) {
        if (peer.IsIdentified && peer.ClientId == clientId && peer.Connection.Address != address) {
            others.push_back(peer.Connection);
        }
    }
    for (const NetworkConnection& other : others) {
        OutsideLog::Write(other.Address, [&] {
            NetworkLog::Warning("Dropped {0}({1}): '{2}' is remembered at '{3}', where it has connected", other.Address,
                                other.Id, clientId, address);
        });
        Drop(other);
    }
}

std::ptrdiff_t VeloraNetworkServer::ConnectionsFrom(const std::string& address) const {
    return std::ranges::count(peers, address, [](const auto& entry) { return entry.second.Connection.Address; });
}

std::optional<NetworkConnection> VeloraNetworkServer::ConnectionOf(const std::string& clientId) const {
    const auto connection = registry.GetConnection(clientId);
    const auto peer = connection ? peers.find(*connection) : peers.end();
    return peer == peers.end() ? std::nullopt : std::optional(peer->second.Connection);
}

void VeloraNetworkServer::SendToAll(const AnyMsg& message) {
    std::vector<ConnectionId> connections;
    connections.reserve(peers.size());
    for (const auto& [id, peer] : peers) connections.push_back(id);
    Send(connections, message);
}

}  // namespace corvane
