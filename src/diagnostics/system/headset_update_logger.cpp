#include "diagnostics/system/headset_update_logger.h"

#include "core/logging/debug_console.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

void LogUpdateStatus(const std::string& clientName, UpdateStatus updateStatus, const std::string& updateError) {
    constexpr auto Scope = LogScope::Deployment;
    if (updateStatus == UpdateStatus::Completed) {
        DebugConsole::LogSuccess(Scope, "Successfully updated " + clientName + ".");
    } else if (updateStatus == UpdateStatus::Failed) {
        DebugConsole::LogError(Scope, "Failed to update " + clientName + ". Error: " + updateError);
    } else {
        DebugConsole::LogInfo(Scope, Format("{0} update status changed to: {1}", clientName, updateStatus));
    }
}

}  // namespace

HeadsetUpdateLogger::HeadsetUpdateLogger() {
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState, [this](const NetworkClientInfoListState& state) {
        for (const auto& client : state.NetworkClientInfos) Track(client);
    });
}

void HeadsetUpdateLogger::Track(const VeloraClientInfo& client) {
    const bool reportsAnUpdate = client.IsActivelyDiscovering && client.UpdateStatus != UpdateStatus::None &&
                                 client.ConnectionStatus != ConnectionStatus::Connected;
    if (reportsAnUpdate &&
        std::exchange(trackedHeadsets[client.ClientId], client.UpdateStatus) != client.UpdateStatus) {
        LogUpdateStatus(client.DisplayName(), client.UpdateStatus, client.UpdateError);
    }
}

}  // namespace corvane
