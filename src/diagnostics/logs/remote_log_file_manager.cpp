#include "diagnostics/logs/remote_log_file_manager.h"

#include <algorithm>

#include "engine/text/format.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::size_t MaxNameLength = 64;

// A display name ends in a piece of the headset's address, which is outside text.
std::string SafeFileName(std::string name) {
    const auto isUnsafe = [](unsigned char each) {
        return each > 'z' || (std::isalnum(each) == 0 && each != ' ' && each != '#');
    };
    name.resize(std::min(name.size(), MaxNameLength));
    std::ranges::replace_if(name, isUnsafe, '_');
    return name;
}

}  // namespace

RemoteLogFileManager::RemoteLogFileManager(const INetworkServerMessageReceiver& receiver, int maxFileLogCount)
    : LogFileManagerBase("Remote"), maxFileLogCount(maxFileLogCount) {
    receiver.OnClientLogMsgReceived().Subscribe(Lifetime(), [this](const ClientMessages::ClientLogMsg& message) {
        Write(message.ClientId, message.LogEntry.FormattedMessage());
    });
    Observe(&VeloraState::NetworkClientInfoListState).Subscribe(Lifetime(), [this](const auto& state) {
        FollowClients(state.NetworkClientInfos);
    });
}

void RemoteLogFileManager::Pause() {
    isPaused = true;
    for (auto& [clientId, file] : logWriters) file.Close();
}

void RemoteLogFileManager::Resume() {
    isPaused = false;
    WriteKeptLines();
}

void RemoteLogFileManager::FollowClients(const std::vector<VeloraClientInfo>& clients) {
    // A headset can disconnect and age out of the list within one frame, and is then never seen as disconnected.
    std::erase_if(logWriters, [&](const auto& writer) {
        const auto client = std::ranges::find(clients, writer.first, &VeloraClientInfo::ClientId);
        return client == clients.end() || client->ConnectionStatus == ConnectionStatus::Disconnected;
    });
    for (const VeloraClientInfo& client : clients) {
        if (client.ConnectionStatus == ConnectionStatus::Connected && !logWriters.contains(client.ClientId))
            BeginFile(client);
    }
}

void RemoteLogFileManager::BeginFile(const VeloraClientInfo& client) {
    RemoveOldLogFiles(maxFileLogCount, FilesInUse());
    logWriters.emplace(client.ClientId, NewFilePath(client));
    // The headset's record, then an empty line.
    cachedLogs.push_front({client.ClientId, ""});
    cachedLogs.push_front({client.ClientId, client.ToString()});
    WriteKeptLines();
}

// Two connections within one second can have the same display name.
std::filesystem::path RemoteLogFileManager::NewFilePath(const VeloraClientInfo& client) const {
    const std::string stem = NewFileStem("_Client_" + SafeFileName(client.DisplayName()));
    auto path = FilePath(stem);
    std::error_code ignored;
    for (int number = 2; exists(path, ignored); ++number) path = FilePath(Format("{0}_{1}", stem, number));
    return path;
}

std::vector<std::filesystem::path> RemoteLogFileManager::FilesInUse() const {
    std::vector<std::filesystem::path> paths;
    paths.reserve(logWriters.size());
    for (const auto& [clientId, file] : logWriters) paths.push_back(file.Path());
    return paths;
}

void RemoteLogFileManager::Write(const std::string& clientId, std::string line) {
    if (const auto writer = logWriters.find(clientId); writer != logWriters.end() && !isPaused) {
        return TryFileOperation([&] { writer->second.WriteLine(line); });
    }
    keptBytes += cachedLogs.emplace_back(clientId, std::move(line)).Size();
    for (; keptBytes > MaxKeptBytes; cachedLogs.pop_front()) keptBytes -= cachedLogs.front().Size();
}

// Those that still have no open file are kept again.
void RemoteLogFileManager::WriteKeptLines() {
    keptBytes = 0;
    for (KeptLine& line : std::exchange(cachedLogs, {})) Write(line.ClientId, std::move(line.Text));
}

}  // namespace corvane
