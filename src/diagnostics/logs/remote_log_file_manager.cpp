#include "diagnostics/logs/remote_log_file_manager.h"

#include <algorithm>
#include <fstream>

#include "core/files/file_io_utility.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "net/server/network_client_management.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::size_t MaxNameLength = 64;
// What a file keeps free for the line that tells how many lines it left out.
constexpr std::uintmax_t FoldRoom = 4096;
// A headset's record is far shorter; one that is longer is not read as anyone's.
constexpr std::size_t MaxRecordBytes = 16 * 1024;
constexpr Seconds FoldSweepInterval{1};

// A display name ends in a piece of the headset's address, which is outside text.
std::string SafeFileName(std::string name) {
    const auto isUnsafe = [](unsigned char each) {
        return each > 'z' || (std::isalnum(each) == 0 && each != ' ' && each != '#');
    };
    name.resize(std::min(name.size(), MaxNameLength));
    std::ranges::replace_if(name, isUnsafe, '_');
    return name;
}

struct Owner {
    std::optional<std::string> Id;
    std::optional<std::string> Address;
};

// The id and the address in the headset's record that opens a file. An id or a name that holds the text that follows
// the id, or the text that opens the address, could pose as another, so a record that holds either twice is nobody's.
Owner OwnerOf(const std::filesystem::path& path) {
    constexpr std::string_view Opening = "ClientId: ";
    constexpr std::string_view AfterId = ", ClientName: ";
    constexpr std::string_view BeforeAddress = ", IpAddress: ";
    std::ifstream stream(path, std::ios::binary);
    std::string head(MaxRecordBytes, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    const auto end = head.find('\n');
    if (end == std::string::npos) return {};
    const std::string_view record = std::string_view(head).substr(0, end);
    const auto afterId = record.find(AfterId);
    if (!record.starts_with(Opening) || afterId == std::string_view::npos ||
        record.find(AfterId, afterId + 1) != std::string_view::npos) {
        return {};
    }
    Owner owner{.Id = std::string(record.substr(Opening.size(), afterId - Opening.size()))};
    const auto address = record.find(BeforeAddress, afterId);
    if (address != std::string_view::npos && record.find(BeforeAddress, address + 1) == std::string_view::npos) {
        const std::string_view rest = record.substr(address + BeforeAddress.size());
        owner.Address = std::string(rest.substr(0, rest.find(", ")));
    }
    return owner;
}

RemoteLogFileManager::FlaggedIds FlaggedIdsOf(const std::vector<VeloraClientInfo>& clients) {
    RemoteLogFileManager::FlaggedIds flagged;
    for (const VeloraClientInfo& client : clients) {
        if (client.IsFlaggedForAutoConnect)
            flagged.emplace(client.ClientId, NetworkClientManagement::PersistedAddressOf(client.ClientId));
    }
    return flagged;
}

std::string LeftOutLine(std::uint64_t count) {
    return LogEntry{LogLevel::Warning, LogScope::System, Format("Left out {0} log lines of this headset", count), "",
                    Clock::LocalNow()}
        .FormattedMessage();
}

}  // namespace

RemoteLogFileManager::RemoteLogFileManager(const INetworkServerMessageReceiver& receiver, int maxFileLogCount)
    : LogFileManagerBase("Remote"),
      maxFileLogCount(maxFileLogCount),
      flaggedIds(FlaggedIdsOf(OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos)) {
    IndexFolder();
    receiver.OnClientLogMsgReceived().Subscribe(
        Lifetime(), [this](const ClientMessages::ClientLogMsg& message) { Receive(message); });
    Observe(&VeloraState::NetworkClientInfoListState).Subscribe(Lifetime(), [this](const auto& state) {
        FollowClients(state.NetworkClientInfos);
    });
    // A headset that has gone quiet after a flood still learns how much of it was left out.
    Timers::Every(Lifetime(), FoldSweepInterval, [this] {
        for (const auto& [clientId, count] : rates.TakeOverdue(Clock::RealTime()))
            Write(clientId, LeftOutLine(count), count);
    });
}

void RemoteLogFileManager::Pause() {
    isPaused = true;
    for (auto& [clientId, writer] : logWriters) writer.File.Close();
}

void RemoteLogFileManager::Resume() {
    isPaused = false;
    WriteKeptLines();
}

void RemoteLogFileManager::Receive(const ClientMessages::ClientLogMsg& message) {
    const LogBudget::Verdict verdict = rates.Take(message.ClientId, Clock::RealTime());
    if (verdict.LeftOut > 0) Write(message.ClientId, LeftOutLine(verdict.LeftOut), verdict.LeftOut);
    if (verdict.IsAdmitted) Write(message.ClientId, message.LogEntry.FormattedMessage());
}

void RemoteLogFileManager::FollowClients(const std::vector<VeloraClientInfo>& clients) {
    auto flagged = FlaggedIdsOf(clients);
    if (flagged != flaggedIds) {
        flaggedIds = std::move(flagged);
        CountBytes();
    }
    // A headset can disconnect and age out of the list within one frame, and is then never seen as disconnected.
    for (auto writer = logWriters.begin(); writer != logWriters.end();) {
        const auto client = std::ranges::find(clients, writer->first, &VeloraClientInfo::ClientId);
        const bool isGone = client == clients.end() || client->ConnectionStatus == ConnectionStatus::Disconnected;
        if (isGone) {
            EndFile(writer++);
        } else {
            ++writer;
        }
    }
    for (const VeloraClientInfo& client : clients) {
        if (client.ConnectionStatus == ConnectionStatus::Connected && !logWriters.contains(client.ClientId))
            BeginFile(client);
    }
}

void RemoteLogFileManager::BeginFile(const VeloraClientInfo& client) {
    const FileRecord record{.OwnerId = client.ClientId, .OwnerAddress = client.IpAddress};
    RemoveOldLogFiles(IsFlagged(record), 0);
    const auto path = NewFilePath(client);
    files[path] = record;
    logWriters.emplace(client.ClientId, Writer{LogFile(path)});
    // The headset's record, then an empty line.
    cachedLogs.push_front({client.ClientId, "", true});
    cachedLogs.push_front({client.ClientId, client.ToString(), true});
    WriteKeptLines();
}

// A headset that floods and leaves before its count is due still has it told, in the file it flooded.
void RemoteLogFileManager::EndFile(std::map<std::string, Writer>::iterator writer) {
    if (!isPaused) {
        if (const std::uint64_t pending = rates.TakeLeftOut(writer->first); pending > 0) {
            if (!WriteToFile(writer->second, LeftOutLine(pending))) writer->second.LeftOut += pending;
        }
        TellLeftOut(writer->second);
    }
    logWriters.erase(writer);
}

void RemoteLogFileManager::CloseAll() {
    for (auto writer = logWriters.begin(); writer != logWriters.end();) EndFile(writer++);
}

// Two connections within one second can have the same display name.
std::filesystem::path RemoteLogFileManager::NewFilePath(const VeloraClientInfo& client) const {
    const std::string stem = NewFileStem("_Client_" + SafeFileName(client.DisplayName()));
    auto path = FilePath(stem);
    std::error_code ignored;
    for (int number = 2; exists(path, ignored); ++number) path = FilePath(Format("{0}_{1}", stem, number));
    return path;
}

void RemoteLogFileManager::IndexFolder() {
    TryFileOperation([&] {
        for (const auto& path : FileIoUtility::GetFiles(LogFolderPath(), Format("*{0}", LogFileExtension))) {
            Owner owner = OwnerOf(path);
            files[path] = {std::move(owner.Id), std::move(owner.Address), std::filesystem::file_size(path)};
        }
    });
    CountBytes();
}

bool RemoteLogFileManager::IsFlagged(const FileRecord& file) const {
    if (!file.OwnerId) return false;
    const auto flagged = flaggedIds.find(*file.OwnerId);
    return flagged != flaggedIds.end() && (!flagged->second || file.OwnerAddress == flagged->second);
}

void RemoteLogFileManager::CountBytes() {
    flaggedBytes = otherBytes = 0;
    for (const auto& [path, file] : files) BytesOf(IsFlagged(file)) += file.Bytes;
}

void RemoteLogFileManager::RemoveOldLogFiles(bool isFlagged, std::uintmax_t roomNeeded) {
    std::set<std::filesystem::path> inUse;
    for (const auto& [clientId, writer] : logWriters) inUse.insert(writer.File.Path());
    std::vector<std::filesystem::path> closed;
    int count = 0;
    for (const auto& [path, file] : files) {
        if (IsFlagged(file) != isFlagged) continue;
        ++count;
        if (!inUse.contains(path)) closed.push_back(path);
    }
    SortOldestFirst(closed);
    auto oldest = closed.begin();
    const bool isNewFile = roomNeeded == 0;
    // The flagged headsets' files keep the rotation of one file for each new one; other ids get no more room than that.
    if (isNewFile && count >= maxFileLogCount && oldest != closed.end()) {
        Delete(*oldest++);
        --count;
    }
    while (!isFlagged && isNewFile && count >= maxFileLogCount && oldest != closed.end()) {
        Delete(*oldest++);
        --count;
    }
    const std::uintmax_t bound = isFlagged ? MaxFlaggedBytes : MaxOtherBytes;
    while (BytesOf(isFlagged) + roomNeeded > bound && oldest != closed.end()) Delete(*oldest++);
}

void RemoteLogFileManager::Delete(const std::filesystem::path& path) {
    TryFileOperation([&] {
        std::filesystem::remove(path);
        BytesOf(IsFlagged(files[path])) -= files[path].Bytes;
        files.erase(path);
    });
}

void RemoteLogFileManager::Write(const std::string& clientId, std::string line, std::uint64_t linesMeant,
                                 bool isRecord) {
    if (const auto writer = logWriters.find(clientId); writer != logWriters.end() && !isPaused) {
        if (!WriteToFile(writer->second, line)) writer->second.LeftOut += linesMeant;
        return;
    }
    keptBytes += cachedLogs.emplace_back(clientId, std::move(line), isRecord).Size();
    EvictKeptLines();
}

// The oldest lines go first, but never a file's record: a file opens with it however long an export lasts. The
// records are two lines for each connected headset.
void RemoteLogFileManager::EvictKeptLines() {
    auto oldest = cachedLogs.begin();
    while (keptBytes > MaxKeptBytes) {
        oldest = std::find_if(oldest, cachedLogs.end(), [](const KeptLine& line) { return !line.IsRecord; });
        if (oldest == cachedLogs.end()) return;
        keptBytes -= oldest->Size();
        oldest = cachedLogs.erase(oldest);
    }
}

bool RemoteLogFileManager::WriteToFile(Writer& writer, const std::string& line) {
    FileRecord& file = files[writer.File.Path()];
    const std::uintmax_t size = line.size() + 1;
    if (file.Bytes + size > MaxFileBytes - FoldRoom) return false;
    const bool isFlagged = IsFlagged(file);
    const std::uintmax_t bound = isFlagged ? MaxFlaggedBytes : MaxOtherBytes;
    if (BytesOf(isFlagged) + size > bound) RemoveOldLogFiles(isFlagged, size);
    if (BytesOf(isFlagged) + size > bound) return false;
    Append(writer, file, line);
    return true;
}

// Open only while it is written: a thousand connections must not hold a thousand files, which would leave the
// tablet none for its preferences.
void RemoteLogFileManager::Append(Writer& writer, FileRecord& file, const std::string& line) {
    TryFileOperation([&] {
        const ScopeExit closing([&] { writer.File.Close(); });
        const std::size_t written = writer.File.WriteLine(line);
        file.Bytes += written;
        BytesOf(IsFlagged(file)) += written;
    });
}

// In the room that the file keeps for it.
void RemoteLogFileManager::TellLeftOut(Writer& writer) {
    if (writer.LeftOut == 0) return;
    Append(writer, files[writer.File.Path()], LeftOutLine(std::exchange(writer.LeftOut, 0)));
}

// Those that still have no open file are kept again.
void RemoteLogFileManager::WriteKeptLines() {
    keptBytes = 0;
    for (KeptLine& line : std::exchange(cachedLogs, {})) Write(line.ClientId, std::move(line.Text), 1, line.IsRecord);
}

}  // namespace corvane
