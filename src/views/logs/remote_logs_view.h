// Lists the log that a connected headset forwards, for one headset at a time.
#pragma once

#include "ui/controls/dropdown.h"
#include "views/logs/logs_view_base.h"

namespace corvane {

struct NetworkClientInfoListState;

class RemoteLogsView final : public LogsViewBase {
public:
    // How many headsets' entries are kept while the client list does not show them as connected.
    static constexpr std::size_t MaxAwaitedHeadsets = 16;

    RemoteLogsView() : LogsViewBase("Info/Tabs/General/ClientLogs") {}

    void Initialize() override;

private:
    struct RemoteLogData {
        std::string ClientId;
        std::string DisplayName;
        std::shared_ptr<LogHistory> History = std::make_shared<LogHistory>();
    };

    LogHistory& HistoryOf(const std::string& clientId);
    void OnClientListChanged(const NetworkClientInfoListState& state);
    void AddHeadset(const std::string& clientId, std::string displayName);
    void ShowChosenHeadset();

    // The dropdown's options, in order of connection.
    std::vector<RemoteLogData> remoteLogEntries;
    // A headset's first entries arrive before the client list is published.
    std::vector<RemoteLogData> cachedRemoteLogEntries;

    Dropdown clientDropdown{this, "clientDropdown"};
};

}  // namespace corvane
