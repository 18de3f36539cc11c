// A headset's end of the show protocol. It connects to a tablet of its own version, says who it is, hands the state it
// receives to the state update handler, and turns the tablet's commands into events.
#pragma once

#include <memory>
#include <vector>

#include "engine/streams/value_stream.h"
#include "net/network_endpoint.h"
#include "net/server_uri.h"
#include "state/network/client_contracts.h"

namespace corvane {

// Reports its progress through one value stream that joins connection and discovery status, while
// single commands of the tablet come out as separate events. The transport's callbacks are private
// overrides, reached through NetworkEndpoint.
class VeloraNetworkClient final : public NetworkEndpoint,
                                  public INetworkClient,
                                  public IStateRequester,
                                  public INetworkClientSender {
public:
    // Takes ownership, and a later call destroys the earlier handler. Call it before connecting,
    // since state messages cannot be handled without one.
    void SetStateUpdateHandler(std::unique_ptr<IStateUpdateHandler> handler) {
        stateUpdateHandler = std::move(handler);
    }

    void StartServerDiscovery();
    void StopServerDiscovery();
    // Refers to the live list, which a new report or a new search changes. Copy it to keep it.
    const std::vector<DiscoveryResponse>& DiscoveredServers() const { return discoveredServers; }

    void ConnectToServer(const DiscoveryResponse& response);
    void IdentifyToServer();
    // Called while a message is being handled, it takes effect when that handler has returned.
    void CloseConnection();

    // Set once a server has passed the version check, whether or not the connection then succeeds.
    const DiscoveryResponse& LastServerAttempted() const { return lastServerAttempted; }
    // Changes when a connection is made and stays readable after it has ended.
    const DiscoveryResponse& LastServerConnected() const { return lastServerConnected; }

    NetworkClientState ClientState() const override { return clientState.Value(); }
    Stream<NetworkClientState> NetworkClientStateSubject() const override { return clientState; }

    // With the floor height in metres.
    const Event<float>& OnCalibrateSpaceReceived() const { return calibrateSpaceReceived; }
    const Event<HeadsetCastControlMsg>& OnCastControlMsgReceived() const { return castControlReceived; }
    const Event<DateTime>& OnServerDateTimeReceived() const override { return dateTimeReceived; }
    const Event<>& OnStartFirmwareUpdateReceived() const override { return startFirmwareUpdateReceived; }

    // Without a connection, this and the next method drop the message and report nothing.
    void SendStateRequest(const AnyRequestMsg& message) override { SendToServer(ToAnyMsg(message)); }
    void SendMessageToServer(const AnyCommunicationMsg& message) override { SendToServer(ToAnyMsg(message)); }

private:
    // Nested, so that it can reach the client's private events and methods.
    struct MessageHandler;

    void HandleConnected(const NetworkConnection& connection) override;
    void HandleMessage(const NetworkConnection& connection, const AnyMsg& message) override;
    void HandleError(const NetworkConnection& connection, std::string_view kind, std::string_view reason) override;
    // A lost connection is wound up in the same way as one that this side closes.
    void HandleDisconnected(const NetworkConnection&) override { EndConnection(); }

    void StartClient(const ServerUri& uri);
    void EndConnection();
    void SendToServer(const AnyMsg& message);
    void Publish(ConnectionStatus connectionState, std::optional<IpEndPoint> server = std::nullopt);

    std::unique_ptr<IStateUpdateHandler> stateUpdateHandler;
    ValueStream<NetworkClientState> clientState{NetworkClientState::Initial()};
    std::vector<DiscoveryResponse> discoveredServers;
    // Bounds the subscription to discovery reports separately from the client's own lifetime, so a
    // search can end while the client lives on.
    LifetimeSource discoveryReports;
    DiscoveryResponse lastServerAttempted;
    DiscoveryResponse lastServerConnected;
    // Has a value from HandleConnected until EndConnection, and messages are sent only while it
    // does.
    std::optional<ConnectionId> serverConnection;
    bool isHandlingMessage = false;
    // Set only while isHandlingMessage is true; HandleMessage clears it before it ends the
    // connection.
    bool isCloseRequested = false;

    Event<float> calibrateSpaceReceived;
    Event<HeadsetCastControlMsg> castControlReceived;
    Event<DateTime> dateTimeReceived;
    Event<> startFirmwareUpdateReceived;
};

}  // namespace corvane
