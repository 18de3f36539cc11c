/*
 * Carries the local time from the server to its clients and applies it there. The server side
 * watches the client list and sends one message to each client that has newly become connected.
 * The client side hands each received time to AdoptTime, which sets the system date and time only
 * if the difference is large enough.
 */
#include "services/headset/system_time_services.h"

#include "engine/time/clock.h"
#include "headset/system_log.h"
#include "headset/vendor/pico_api_bridge.h"
#include "state/network/client_contracts.h"
#include "state/network/server_contracts.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::chrono::minutes Tolerance{1};

void AdoptTime(const DateTime& time) {
    // A difference of 59 seconds either way is left alone, one of exactly 60 is corrected.
    if (std::chrono::abs(time - Clock::LocalNow()) < Tolerance) return;
    // Date and time are set by separate calls, and a failure of the first is logged without
    // holding back the second.
    if (const int result = PicoApiBridge::SetSystemDate(time.Year(), time.Month(), time.Day()); result > 0) {
        SystemLog::Error("Failed to set system date. Result: {0}", result);
    }
    if (const int result = PicoApiBridge::SetSystemTime(time.Hour(), time.Minute(), time.Second()); result > 0) {
        SystemLog::Error("Failed to set system time. Result: {0}", result);
    }
}

}  // namespace

ServerSystemTimeService::ServerSystemTimeService(INetworkServerSender& sender) {
    Observe(&VeloraState::NetworkClientInfoListState).Subscribe(Lifetime(), [this, &sender](const auto& list) {
        const ServerDateTimeMsg message{.DateTime = Clock::LocalNow()};
        // The set is rebuilt from the list on every pass. A client that has disconnected or left
        // the list thereby drops out, and gets the time again when it reconnects.
        const std::set<std::string> before = std::exchange(connectedClientIds, {});
        for (const VeloraClientInfo& client : list.NetworkClientInfos) {
            if (client.ConnectionStatus != ConnectionStatus::Connected) continue;
            connectedClientIds.insert(client.ClientId);
            if (!before.contains(client.ClientId)) sender.SendMessageToClient(client.ClientId, message);
        }
    });
}

ClientSystemTimeService::ClientSystemTimeService(const INetworkClient& networkClient) {
    networkClient.OnServerDateTimeReceived().Subscribe(Lifetime(), AdoptTime);
}

}  // namespace corvane
