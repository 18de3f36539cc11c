// The tablet's end of the show protocol. It greets each headset with the whole shared state, learns who it is, hands
// its requests and reports to the action map, and sends state updates and commands.
#pragma once

#include <map>
#include <set>

#include "core/network/network_constants.h"
#include "engine/streams/event.h"
#include "engine/time/seconds.h"
#include "net/network_endpoint.h"
#include "net/server/network_client_management.h"
#include "state/network/server_contracts.h"

namespace corvane {

class VeloraNetworkServer final : public NetworkEndpoint,
                                  public IStateTransmitter,
                                  public INetworkServer,
                                  public INetworkServerMessageReceiver,
                                  public INetworkServerSender {
public:
    explicit VeloraNetworkServer(int port = NetworkConstants::DefaultTransportPort);

    // Accepts headsets and answers discovery. A failure is logged and leaves both off.
    void StartNetworkServer();
    void StopNetworkServer();
    bool IsServerActive() const { return IsTransportOpen(); }

    corvane::NetworkClientManagement& NetworkClientManagement() { return registry; }

    void SendStateUpdate(const AnyStateMsg& message) override;

    // Until the tablet has restored its show, a headset that connects keeps what it shows: it gets the whole state when
    // ShareState is called, and every update from then on. A server that is never held back shares from the start.
    // A restore that does not end soon, as while the tablet waits for a permission, ends the wait all the same.
    static constexpr Seconds StateHoldBackLimit{5};
    void HoldBackState();
    void ShareState();

    const Event<ConnectionId>& OnClientConnected() const override { return clientConnected; }
    const Event<ConnectionId>& OnClientDisconnected() const override { return clientDisconnected; }

    const Event<ClientMessages::ClientLogMsg>& OnClientLogMsgReceived() const override { return logReceived; }
    const Event<ClientMessages::ClientCalibrationStateMsg>& OnClientCalibrationStateMsgReceived() const override {
        return calibrationStateReceived;
    }

    void CommandClientDisconnect(const std::string& clientId) override;
    void SetClientAutoConnectFlag(const std::string& clientId, bool flag) override;
    void SendMessageToAllClients(const AnyActionMsg& message) override;
    void SendMessageToClient(const std::string& clientId, const AnyActionMsg& message) override;

private:
    struct MessageHandler;

    struct Peer {
        NetworkConnection Connection;
        std::optional<std::string> ClientId;  // The first that it named, in its identity or in an earlier report.
        bool IsIdentified = false;
        // Its reports from before its identity, applied once the identity is accepted.
        std::vector<AnyMsg> HeldReports;
        int DroppedLogLines = 0;  // That came before its identity, beyond those held.
        std::size_t BytesBeforeIdentity = 0;
    };

    bool TakesPacket(const NetworkConnection& connection, std::size_t bytes) override;
    void HandleConnected(const NetworkConnection& connection) override;
    void HandleMessage(const NetworkConnection& connection, const AnyMsg& message) override;
    void HandleError(const NetworkConnection& connection, std::string_view kind, std::string_view reason) override;
    void HandleDisconnected(const NetworkConnection& connection) override;

    void PushCompleteState(ConnectionId connection);
    void SendToAll(const AnyMsg& message);
    void DropUnidentified(ConnectionId connection);
    void Drop(const NetworkConnection& connection);
    // Every other address's connections that the headset identified itself on.
    void TakeIdFromOthers(const std::string& clientId, const std::string& address);
    std::ptrdiff_t ConnectionsFrom(const std::string& address) const;
    // Of the connections without an identity, the one that has sent the most; there is one whenever any has sent.
    NetworkConnection LargestSenderBeforeIdentity() const;
    // The live connection that the headset identified itself on last, if any.
    std::optional<NetworkConnection> ConnectionOf(const std::string& clientId) const;

    std::uint16_t port;
    corvane::NetworkClientManagement registry;
    std::map<ConnectionId, Peer> peers;
    std::size_t bytesBeforeIdentity = 0;  // What the connections without an identity have sent, together.
    bool isSharingState = true;
    LifetimeSource holdingBack;
    std::set<std::string> fullAddresses;  // Refused once, and not logged again until one of their connections ends.
    Event<ConnectionId> clientConnected;
    Event<ConnectionId> clientDisconnected;
    Event<ClientMessages::ClientLogMsg> logReceived;
    Event<ClientMessages::ClientCalibrationStateMsg> calibrationStateReceived;
};

}  // namespace corvane
