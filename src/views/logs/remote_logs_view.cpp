#include "views/logs/remote_logs_view.h"

#include "core/services/service_locator.h"
#include "state/network/server_contracts.h"
#include "state/orin_redux.h"

namespace corvane {

void RemoteLogsView::Initialize() {
    LogsViewBase::Initialize();
    if (const auto* receiver = ServiceLocator::TryGet<INetworkServerMessageReceiver>()) {
        receiver->OnClientLogMsgReceived().Subscribe(Lifetime(), [this](const ClientMessages::ClientLogMsg& message) {
            AddLogEntry(HistoryOf(message.ClientId), message.LogEntry);
        });
    }
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState,
           [this](const NetworkClientInfoListState& state) { OnClientListChanged(state); });
    clientDropdown.OnValueChanged.Subscribe(Lifetime(), [this](int) { ShowChosenHeadset(); });
}

LogHistory& RemoteLogsView::HistoryOf(const std::string& clientId) {
    for (const auto* records : {&remoteLogEntries, &cachedRemoteLogEntries}) {
        const auto found = std::ranges::find(*records, clientId, &RemoteLogData::ClientId);
        if (found != records->end()) return *found->History;
    }
    if (cachedRemoteLogEntries.size() == MaxAwaitedHeadsets)
        cachedRemoteLogEntries.erase(cachedRemoteLogEntries.begin());
    return *cachedRemoteLogEntries.emplace_back(clientId).History;
}

void RemoteLogsView::OnClientListChanged(const NetworkClientInfoListState& state) {
    std::erase_if(remoteLogEntries, [&](const RemoteLogData& record) {
        const auto client = state.GetClient(record.ClientId);
        return !client || client->ConnectionStatus == ConnectionStatus::Disconnected;
    });
    for (const auto& client : state.NetworkClientInfos) {
        if (client.ConnectionStatus == ConnectionStatus::Connected) AddHeadset(client.ClientId, client.DisplayName());
    }

    std::vector<std::string> options;
    options.reserve(remoteLogEntries.size());
    for (const auto& record : remoteLogEntries) options.push_back(record.DisplayName);
    clientDropdown.SetActive(!options.empty());
    clientDropdown.SetOptions(std::move(options));
    ShowChosenHeadset();
}

void RemoteLogsView::AddHeadset(const std::string& clientId, std::string displayName) {
    if (std::ranges::count(remoteLogEntries, clientId, &RemoteLogData::ClientId) > 0) return;
    auto& record = remoteLogEntries.emplace_back(clientId, std::move(displayName));
    const auto kept = std::ranges::find(cachedRemoteLogEntries, clientId, &RemoteLogData::ClientId);
    if (kept == cachedRemoteLogEntries.end()) return;
    record.History = kept->History;
    cachedRemoteLogEntries.erase(kept);
}

void RemoteLogsView::ShowChosenHeadset() {
    Show(remoteLogEntries.empty() ? std::make_shared<LogHistory>()
                                  : remoteLogEntries.at(clientDropdown.Value()).History);
}

}  // namespace corvane
