// Writes the lines that headsets forward into "Logs/Remote", one file for each connection of a headset.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "diagnostics/logs/log_file.h"
#include "diagnostics/logs/log_file_manager_base.h"
#include "state/network/server_contracts.h"
#include "state/velora_client_info.h"

namespace corvane {

class RemoteLogFileManager final : public LogFileManagerBase {
public:
    // For the lines of all headsets that have no open file, together. Beyond it the oldest make way.
    static constexpr std::size_t MaxKeptBytes = 1024 * 1024;

    RemoteLogFileManager(const INetworkServerMessageReceiver& receiver, int maxFileLogCount);

    void Pause() override;
    void Resume() override;

private:
    struct KeptLine {
        std::string ClientId;
        std::string Text;

        std::size_t Size() const { return sizeof(KeptLine) + ClientId.size() + Text.size(); }
    };

    void OnDisposed() override { logWriters.clear(); }

    void FollowClients(const std::vector<VeloraClientInfo>& clients);
    void BeginFile(const VeloraClientInfo& client);
    std::filesystem::path NewFilePath(const VeloraClientInfo& client) const;
    std::vector<std::filesystem::path> FilesInUse() const;

    void Write(const std::string& clientId, std::string line);
    void WriteKeptLines();

    int maxFileLogCount;
    std::map<std::string, LogFile> logWriters;
    std::deque<KeptLine> cachedLogs;
    std::size_t keptBytes = 0;
};

}  // namespace corvane
