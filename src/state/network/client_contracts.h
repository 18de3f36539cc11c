// How the rest of a headset talks to its network client. What is sent without a connection is silently dropped.
#pragma once

#include <vector>

#include "engine/streams/event.h"
#include "state/network/discovery_records.h"
#include "state/network/messages.h"
#include "state/network/network_client_state.h"

namespace corvane {

class INetworkClient {
public:
    virtual ~INetworkClient() = default;

    virtual const Event<DateTime>& OnServerDateTimeReceived() const = 0;
    virtual const Event<>& OnStartFirmwareUpdateReceived() const = 0;
    // A new subscriber receives the current state at once.
    virtual Stream<NetworkClientState> NetworkClientStateSubject() const = 0;
    virtual NetworkClientState ClientState() const = 0;
};

class IStateRequester {
public:
    virtual ~IStateRequester() = default;

    virtual void SendStateRequest(const AnyRequestMsg& message) = 0;
};

class INetworkClientSender {
public:
    virtual ~INetworkClientSender() = default;

    virtual void SendMessageToServer(const AnyCommunicationMsg& message) = 0;
};

class IServerDiscovery {
public:
    virtual ~IServerDiscovery() = default;

    // All known tablets, whenever that set changes.
    virtual const Event<std::vector<DiscoveryResponse>>& OnServersDiscovered() const = 0;
    // Does nothing while a search runs.
    virtual void StartServerDiscovery(int discoveryPort) = 0;
    virtual void StopServerDiscovery() = 0;
};

// The overload of DispatchStateUpdate for one shared sub-state.
template <class SharedState>
class IStateUpdateDispatch {
public:
    virtual ~IStateUpdateDispatch() = default;

    virtual void DispatchStateUpdate(const StateUpdateMsg<SharedState>& message) = 0;
};

template <class... SharedStates>
class IStateUpdateDispatches : public IStateUpdateDispatch<SharedStates>... {
public:
    using IStateUpdateDispatch<SharedStates>::DispatchStateUpdate...;
};

// Applies the state that the tablet sent to the headset's own store: the whole of it, or the update of one shared
// sub-state.
class IStateUpdateHandler : public OfSharedStates<IStateUpdateDispatches> {
public:
    virtual void DispatchVeloraState(const VeloraStateMsg& message) = 0;
};

}  // namespace corvane
