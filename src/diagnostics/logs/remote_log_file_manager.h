// Writes the lines that headsets forward into "Logs/Remote", one file for each connection of a headset. The files of
// the headsets flagged for auto-connect and those of all other ids are kept apart, each within a count and a size of
// their own, so that no number of strangers costs the show's headsets their files, nor any peer the tablet's storage.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/logging/log_budget.h"
#include "diagnostics/logs/log_file.h"
#include "diagnostics/logs/log_file_manager_base.h"
#include "state/network/server_contracts.h"
#include "state/velora_client_info.h"

namespace corvane {

class RemoteLogFileManager final : public LogFileManagerBase {
public:
    // The flagged headsets' ids, each with the address it is remembered at, where it has one.
    using FlaggedIds = std::map<std::string, std::optional<std::string>, std::less<>>;
    // For the lines of all headsets that have no open file, together. Beyond it the oldest make way.
    static constexpr std::size_t MaxKeptBytes = 1024 * 1024;
    // A headset writes a few megabytes on a long show day.
    static constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;
    // For the files of the flagged headsets together, and for those of all other ids together.
    static constexpr std::uintmax_t MaxFlaggedBytes = 256 * 1024 * 1024;
    static constexpr std::uintmax_t MaxOtherBytes = 64 * 1024 * 1024;
    // A headset sends at most one entry a frame, and a backlog of its start-up comes at that pace too.
    static constexpr LogBudget::Limits HeadsetLimits{.Burst = 3600, .PerSecond = 120};

    RemoteLogFileManager(const INetworkServerMessageReceiver& receiver, int maxFileLogCount);

    void Pause() override;
    void Resume() override;

private:
    struct KeptLine {
        std::string ClientId;
        std::string Text;
        bool IsRecord = false;  // The headset's record that opens its file, or the empty line after it.

        std::size_t Size() const { return sizeof(KeptLine) + ClientId.size() + Text.size(); }
    };

    // One ".log" file of the folder, and the id and address in the record that opens it, where they can be read.
    struct FileRecord {
        std::optional<std::string> OwnerId;
        std::optional<std::string> OwnerAddress;
        std::uintmax_t Bytes = 0;
    };

    struct Writer {
        LogFile File;
        std::uint64_t LeftOut = 0;
    };

    void OnDisposed() override { CloseAll(); }

    void Receive(const ClientMessages::ClientLogMsg& message);
    void FollowClients(const std::vector<VeloraClientInfo>& clients);
    void BeginFile(const VeloraClientInfo& client);
    void EndFile(std::map<std::string, Writer>::iterator writer);
    void CloseAll();
    std::filesystem::path NewFilePath(const VeloraClientInfo& client) const;

    void IndexFolder();
    // A file of a flagged id that came from elsewhere than the address it is remembered at is a stranger's: someone
    // who claims the id while its headset is away must not rotate the show's own files away.
    bool IsFlagged(const FileRecord& file) const;
    std::uintmax_t& BytesOf(bool isFlagged) { return isFlagged ? flaggedBytes : otherBytes; }
    void CountBytes();
    // Deletes the oldest closed files of one kind: for a new file (no room needed) where the count is reached, and as
    // many as the room needs.
    void RemoveOldLogFiles(bool isFlagged, std::uintmax_t roomNeeded);
    void Delete(const std::filesystem::path& path);

    // A line that stands for more than one tells how many it stands for.
    void Write(const std::string& clientId, std::string line, std::uint64_t linesMeant = 1, bool isRecord = false);
    // False where the file or the files of its kind are full.
    bool WriteToFile(Writer& writer, const std::string& line);
    void Append(Writer& writer, FileRecord& file, const std::string& line);
    void TellLeftOut(Writer& writer);
    void WriteKeptLines();
    void EvictKeptLines();

    int maxFileLogCount;
    std::map<std::string, Writer> logWriters;
    std::deque<KeptLine> cachedLogs;
    std::size_t keptBytes = 0;

    LogBudget rates{HeadsetLimits};
    FlaggedIds flaggedIds;
    std::map<std::filesystem::path, FileRecord> files;
    std::uintmax_t flaggedBytes = 0;
    std::uintmax_t otherBytes = 0;
};

}  // namespace corvane
