/*
 * Carries out the requests that take more than one action for the store. A stop command for a cast
 * goes out before the store is changed, because the search for the present source reads the flags
 * that the action is about to set. The trigger and metrics requests only forward to their services
 * and dispatch nothing here.
 */
#include "state/server_action_map.h"

#include <algorithm>

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "model/metrics/i_metrics.h"
#include "model/triggers/i_trigger_service.h"
#include "state/network/server_contracts.h"

namespace corvane {
namespace {

void StopCast(const std::string& clientId) {
    ServiceLocator::Get<INetworkServerSender>().SendMessageToClient(
        clientId, HeadsetCastControlMsg{.CastControlCmd = CastControlCmd::Stop});
}

// With A streaming and B chosen, A is told to stop; with A chosen again, or nobody streaming,
// nothing is sent.
void StopCastUnlessFrom(const std::string& clientId) {
    const auto& clients = OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos;
    const auto source = std::ranges::find_if(clients, &VeloraClientInfo::IsVideoStreamingSource);
    if (source == clients.end() || source->ClientId == clientId) return;
    DebugConsole::LogInfo(LogScope::Networking,
                          "Switching screencast source. Sending stop cast msg to '" + source->IpAddress + "'");
    StopCast(source->ClientId);
}

}  // namespace

void ServerActionMap::RequestSetClientAutoConnectFlag(const std::string& clientId, bool isFlaggedForAutoConnect) {
    auto& server = ServiceLocator::Get<INetworkServerSender>();
    // Clearing the flag also bids the headset goodbye; setting it sends no command here.
    if (!isFlaggedForAutoConnect) server.CommandClientDisconnect(clientId);
    server.SetClientAutoConnectFlag(clientId, isFlaggedForAutoConnect);
}

void ServerActionMap::RequestSetClientVideoStreamingFlag(const std::string& clientId, bool isVideoStreamingSource) {
    if (isVideoStreamingSource) {
        StopCastUnlessFrom(clientId);
    } else {
        // Sent without checking that this headset is the present source.
        StopCast(clientId);
    }
    Dispatch(NetworkClientInfoListStateActions::SetClientVideoStreamingFlag(clientId, isVideoStreamingSource));
}

void ServerActionMap::RequestSetTriggerDuration(const std::string& id, float duration) {
    ServiceLocator::Get<ITriggerService>().SetTriggerDuration(id, duration);
}

void ServerActionMap::RequestSetTriggerActive(const std::string& id, bool active) {
    ServiceLocator::Get<ITriggerService>().SetTriggerActive(id, active);
}

void ServerActionMap::RequestClearAllMetrics() {
    ServiceLocator::Get<IMetrics>().ClearAllMetrics();
}

}  // namespace corvane
