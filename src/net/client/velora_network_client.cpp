/*
 * Runs the connection as a small state machine whose current value is the published client state.
 * ConnectToServer notes the server, publishes Connecting and opens the transport; HandleConnected,
 * HandleMessage and EndConnection carry on from there. Each received message goes through
 * std::visit to one MessageHandler overload, which emits an event, calls back into the client or
 * passes state to the update handler. Closing is put off while a message is handled, so that a
 * Disconnect command does not tear down the transport beneath its own handler.
 */
#include "net/client/velora_network_client.h"

#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "core/network/network_constants.h"
#include "core/network/network_utils.h"
#include "core/services/service_locator.h"
#include "net/client/headset_hooks.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/network_log.h"
#include "net/wire/message_text.h"

namespace corvane {
namespace {

const std::string& OwnVersion() {
    return ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion();
}

void SetAssetHostAddress(std::string_view ipAddress) {
    const std::string address = NetworkUtils::GetHttpUrl(ipAddress, NetworkConstants::AssetHostPort);
    CorvaneApplicationContext::SetAssetHostUri(address);
    DebugConsole::LogInfo(LogScope::System, Format("Asset host address set: '{0}'", address));
}

void LogReceived(const AnyMsg& message) {
    NetworkLog::Info("Received {0}: [{1}]", MessageName(message), MessageText(message));
}

void LogUnhandledCommand(const AnyMsg& message) {
    NetworkLog::Warning("Unhandled command from {0}: [{1}]", MessageName(message), MessageText(message));
}

}  // namespace

// What becomes of one message of the tablet.
struct VeloraNetworkClient::MessageHandler {
    VeloraNetworkClient& Client;

    void operator()(const ConnectionControlMsg& message) const {
        LogReceived(message);
        switch (message.ConnectionCmd) {
            case ConnectionCmd::Maintain: return;
            case ConnectionCmd::Identify: return Client.IdentifyToServer();
            case ConnectionCmd::Disconnect: return Client.CloseConnection();
        }
        // Each case above returns, so only a value that matches none of them gets here.
        LogUnhandledCommand(message);
    }
    void operator()(const AssetControlMsg& message) const {
        LogReceived(message);
        if (message.AssetControlCmd != AssetControlCmd::ForceResyncAssets) return LogUnhandledCommand(message);
        // When no cleaner is found, the command has been logged but has no further effect.
        if (auto* syncer = ServiceLocator::TryGet<IAssetCacheCleaner>(true)) syncer->ForceCleanCacheOnAppRestart();
    }
    void operator()(const VeloraStateMsg& message) const { StateHandler().DispatchVeloraState(message); }
    // One template serves every shared sub-state: SharedState selects the matching
    // DispatchStateUpdate overload.
    template <class SharedState>
    void operator()(const StateUpdateMsg<SharedState>& message) const {
        StateHandler().DispatchStateUpdate(message);
    }
    void operator()(const HeadsetCalibrateSpace& message) const {
        Client.calibrateSpaceReceived.Emit(message.FloorHeight);
    }
    void operator()(const HeadsetCastControlMsg& message) const {
        NetworkLog::Info("Received headset cast control message: {0}", MessageText(message));
        Client.castControlReceived.Emit(message);
    }
    void operator()(const ServerDateTimeMsg& message) const { Client.dateTimeReceived.Emit(message.DateTime); }
    void operator()(const StartFirmwareUpdate&) const { Client.startFirmwareUpdateReceived.Emit(); }
    // Overload resolution prefers the more specific operators above, so only message types without
    // one of their own end up here.
    void operator()(const auto& message) const {
        NetworkLog::Error("Dropped {0}: it is not meant for a client", MessageName(message));
    }

    IStateUpdateHandler& StateHandler() const {
        // SetStateUpdateHandler must have run before the first state message; otherwise this throw
        // surfaces inside the RunGuarded call of HandleMessage.
        if (!Client.stateUpdateHandler) throw std::logic_error("The network client has no state update handler");
        return *Client.stateUpdateHandler;
    }
};

void VeloraNetworkClient::StartServerDiscovery() {
    discoveredServers.clear();
    // Each report replaces the whole list instead of adding to it, so a server that is absent from
    // the newest report drops out.
    NetworkDiscovery().OnServersDiscovered().Subscribe(discoveryReports.RestartWithin(Lifetime()),
                                                       [this](const auto& servers) { discoveredServers = servers; });
    NetworkDiscovery().StartServerDiscovery(VeloraNetworkDiscovery::VeloraDiscoveryPort);
    // The connection state stays the same. Publishing it again, after the start, lets observers
    // see the new discovery status, which Publish reads for itself.
    Publish(ClientState().ConnectionState);
}

void VeloraNetworkClient::StopServerDiscovery() {
    // Only the reports end here. The list keeps its last contents and can still be read until the
    // next search clears it.
    discoveryReports.End();
    NetworkDiscovery().StopServerDiscovery();
    Publish(ClientState().ConnectionState);
}

void VeloraNetworkClient::ConnectToServer(const DiscoveryResponse& response) {
    if (ClientState().ConnectionState == ConnectionStatus::Connected) {
        return NetworkLog::Info("Client is already connected to server ({0}@{1}). Attempt to connect to {2} ignored.",
                                lastServerConnected.DeviceName, lastServerConnected.EndPoint, response.EndPoint);
    }
    // The versions are compared as whole strings, so any difference refuses the server. Nothing
    // has been published or noted yet, so a refusal leaves the client as it was.
    if (response.QualifiedApplicationVersion != OwnVersion()) {
        return NetworkLog::Error("Mismatching server version '{0}', not connecting to ({1}@{2})",
                                 response.QualifiedApplicationVersion, response.DeviceName, response.EndPoint);
    }
    // Noted before the attempt, because HandleConnected is given only a connection and takes the
    // server's name and address from here.
    lastServerAttempted = response;
    try {
        // Published before the transport opens, so that Connecting cannot overwrite a state that
        // the transport's callbacks publish.
        Publish(ConnectionStatus::Connecting);
        NetworkLog::Info("Connecting to {0}", lastServerAttempted.Uri);
        StartClient(ServerUri::Parse(lastServerAttempted.Uri.value_or("")));
    } catch (const std::exception& error) {
        // A failed start must not leave the state at Connecting. The transport is closed first, so
        // observers of Disconnected do not find it still open.
        NetworkLog::Error("{0}", error);
        CloseTransport();
        Publish(ConnectionStatus::Disconnected);
    }
}

// A foreign scheme throws before anything is opened, and ConnectToServer turns that into
// Disconnected. A URI without a port gets the default transport port.
void VeloraNetworkClient::StartClient(const ServerUri& uri) {
    if (uri.Scheme != ServerUri::TransportScheme) {
        throw std::invalid_argument(Format("The transport does not know the scheme '{0}'", uri.Scheme));
    }
    OpenTransport(0, {.MaxConnections = 1})
        .Connect({uri.Host, uri.Port.value_or(NetworkConstants::DefaultTransportPort)});
}

// Answers the tablet's Identify command. Only Disconnected is reported here; while the client is
// still connecting, SendToServer has no connection id and drops the identity without a word.
void VeloraNetworkClient::IdentifyToServer() {
    if (ClientState().ConnectionState == ConnectionStatus::Disconnected) {
        return NetworkLog::Warning("VeloraNetworkClient cannot send identity to server - disconnected");
    }
    SendToServer(ClientIdentityMsg{.ClientId = CorvaneApplicationContext::GetClientId(),
                                   .ClientName = DeviceInfo::Model(),
                                   .IpAddress = NetworkUtils::GetPrivateIpAddress(""),
                                   .ClientVersion = OwnVersion()});
}

void VeloraNetworkClient::CloseConnection() {
    if (ClientState().ConnectionState == ConnectionStatus::Disconnected) {
        NetworkLog::Info("Trying to disconnect - Client already disconnected");
    } else if (isHandlingMessage) {
        // HandleMessage picks this up once the visit is over. Several requests during one message
        // still end the connection only once.
        isCloseRequested = true;
    } else {
        EndConnection();
    }
}

void VeloraNetworkClient::HandleConnected(const NetworkConnection& connection) {
    // The id is set before Connected is published, because SendToServer drops everything without
    // it and an observer may want to send at once. The asset host address is likewise in place by
    // then.
    serverConnection = connection.Id;
    NetworkLog::Info("Connected to server");
    lastServerConnected = lastServerAttempted;
    NetworkDiscovery().PreferServer(lastServerConnected.EndPoint.Address);
    NetworkDiscovery().StopServerDiscovery();
    SetAssetHostAddress(lastServerConnected.EndPoint.Address);
    Publish(ConnectionStatus::Connected, lastServerConnected.EndPoint);
}

void VeloraNetworkClient::HandleMessage(const NetworkConnection&, const AnyMsg& message) {
    isHandlingMessage = true;
    RunGuarded([&] { std::visit(MessageHandler{*this}, message); });
    isHandlingMessage = false;
    // The exchange clears the request before the connection ends, so it cannot carry over and
    // close the next one.
    if (std::exchange(isCloseRequested, false)) EndConnection();
}

// Only logs. The connection state changes through HandleDisconnected or CloseConnection instead.
void VeloraNetworkClient::HandleError(const NetworkConnection&, std::string_view kind, std::string_view reason) {
    NetworkLog::Warning("Client error({0}): {1}", kind, reason);
}

// The id goes first, so that a message sent by an observer of Disconnected is dropped instead of
// reaching for a closed transport. lastServerConnected is kept, which lets the log line still name
// the server.
void VeloraNetworkClient::EndConnection() {
    serverConnection.reset();
    CloseTransport();
    Publish(ConnectionStatus::Disconnected);
    NetworkLog::Info("Disconnected from server {0}", lastServerConnected.EndPoint.Address);
    SetAssetHostAddress("");
}

void VeloraNetworkClient::SendToServer(const AnyMsg& message) {
    if (serverConnection) Send(*serverConnection, message);
}

// A missing server means unchanged, not none: after Connected with end point A, a plain
// Disconnected still carries A. The discovery status is read afresh on each call, so callers
// change discovery first and publish afterwards.
void VeloraNetworkClient::Publish(ConnectionStatus connectionState, std::optional<IpEndPoint> server) {
    clientState.Set(
        {connectionState, NetworkDiscovery().DiscoveryStatus(), server ? server : ClientState().ConnectedServer});
}

}  // namespace corvane
