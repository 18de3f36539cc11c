// How the rest of the tablet talks to its network server. No send fails for want of a peer.
#pragma once

#include <string>

#include "engine/streams/event.h"
#include "platform/transport/transport_host.h"
#include "state/network/messages.h"

namespace corvane {

namespace ClientMessages {

struct ClientMsg {
    std::string ClientId;
};

struct ClientLogMsg : ClientMsg {
    corvane::LogEntry LogEntry;
};

struct ClientCalibrationStateMsg : ClientMsg {
    corvane::CalibrationPhase CalibrationPhase = CalibrationPhase::None;
};

}  // namespace ClientMessages

class IStateTransmitter {
public:
    virtual ~IStateTransmitter() = default;

    // To every connection, identified or not.
    virtual void SendStateUpdate(const AnyStateMsg& message) = 0;
};

class INetworkServer {
public:
    virtual ~INetworkServer() = default;

    // After the greeting and the whole state were sent.
    virtual const Event<ConnectionId>& OnClientConnected() const = 0;
    // After the client list was updated.
    virtual const Event<ConnectionId>& OnClientDisconnected() const = 0;
};

class INetworkServerMessageReceiver {
public:
    virtual ~INetworkServerMessageReceiver() = default;

    virtual const Event<ClientMessages::ClientLogMsg>& OnClientLogMsgReceived() const = 0;
    // After the phase was stored in the client list.
    virtual const Event<ClientMessages::ClientCalibrationStateMsg>& OnClientCalibrationStateMsgReceived() const = 0;
};

class INetworkServerSender {
public:
    virtual ~INetworkServerSender() = default;

    // Bids the headset goodbye; it closes the connection itself.
    virtual void CommandClientDisconnect(const std::string& clientId) = 0;
    // Sets the flag in the client list, and remembers the flagged headsets for the next start.
    virtual void SetClientAutoConnectFlag(const std::string& clientId, bool flag) = 0;
    virtual void SendMessageToAllClients(const AnyActionMsg& message) = 0;
    virtual void SendMessageToClient(const std::string& clientId, const AnyActionMsg& message) = 0;
};

}  // namespace corvane
