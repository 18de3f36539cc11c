#include "diagnostics/metrics/metrics_string_serializer.h"

#include <fcntl.h>

#include <array>
#include <charconv>
#include <fstream>
#include <mutex>

#include "core/logging/debug_console.h"
#include "core/utilities/enum_utils.h"
#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/tasks/worker.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Escaped rather than replaced, so that two contexts never come to share their files.
std::string SafeFileName(std::string_view name) {
    constexpr std::string_view Reserved = R"(/\:*?"<>|%)";
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string safe;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isReserved = byte < ' ' || Reserved.find(c) != Reserved.npos;
        safe += isReserved ? std::string{'%', HexDigits[byte / 16], HexDigits[byte % 16]} : std::string{c};
    }
    return safe;
}

// The first parts of the text; none if it has fewer.
template <std::size_t Count>
std::optional<std::array<std::string_view, Count>> FirstParts(std::string_view text, char separator) {
    std::array<std::string_view, Count> parts;
    std::size_t start = 0;
    for (auto& part : parts) {
        if (start > text.size()) return std::nullopt;
        part = text.substr(start, text.find(separator, start) - start);
        start += part.size() + 1;
    }
    return parts;
}

int ParseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) throw std::invalid_argument(Format("'{0}' is no integer", text));
    return value;
}

// None for a line that lacks fields. Throws for fields that make no sense.
std::optional<MetricRawEntry> Deserialize(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto fields = FirstParts<7>(line, MetricsStringSerializer::DataSeparator);
    if (!fields) return std::nullopt;
    const auto& [year, month, day, time, type, key, value] = *fields;
    const auto timeParts = FirstParts<3>(time, ':');
    if (!timeParts) return std::nullopt;
    const auto& [hour, minute, second] = *timeParts;

    return MetricRawEntry{.Key = std::string(key),
                          .Value = std::string(value),
                          .Type = EnumConverter<MetricType>::Convert(type),
                          .DateTime = DateTime(ParseInteger(year), ParseInteger(month), ParseInteger(day),
                                               ParseInteger(hour), ParseInteger(minute), ParseInteger(second))};
}

void ReadEntries(const fs::path& path, MetricsRawData& data, const Lifetime& wanted) {
    std::ifstream file(path, std::ios::binary);
    if (!file) ThrowFileError("Cannot open", path);
    // A last line without its line feed was torn, however complete it looks.
    for (std::string line; std::getline(file, line) && !file.eof() && !wanted.HasEnded();) {
        if (auto entry = Deserialize(line)) data.Add(std::move(*entry));
    }
    if (file.bad()) ThrowFileError("Cannot read", path);
}

// The pattern takes the error's description.
void LogFailure(std::string_view pattern, const auto& work) {
    try {
        work();
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::System, Format(pattern, error));
    }
}

constexpr std::string_view SaveFailure = "Failed to save metric entry to the file. Error: {0}";

}  // namespace

struct MetricsStringSerializer::OpenFile {
    OpenFile(FileDescriptor descriptor, fs::path path) : Descriptor(std::move(descriptor)), Path(std::move(path)) {}

    // Has the lines written so far brought to the disk. One worker syncs at a time, and once more for whatever was
    // written while it did.
    static void Sync(const std::shared_ptr<OpenFile>& file) {
        {
            const std::scoped_lock lock(file->mutex);
            if (std::exchange(file->isSyncing, true)) {
                file->isWrittenSince = true;
                return;
            }
        }
        const auto failure = std::make_shared<std::string>();
        // A file whose sync could not be handed over is tried again at the next entry.
        ScopeExit unlessSubmitted([&] {
            const std::scoped_lock lock(file->mutex);
            file->isSyncing = false;
        });
        SubmitToWorker(
            [file, failure] {
                for (bool again = true; again;) {
                    try {
                        SyncFile(file->Descriptor.Get(), file->Path);
                    } catch (const std::exception& error) {
                        *failure = error.what();
                    }
                    const std::scoped_lock lock(file->mutex);
                    again = std::exchange(file->isWrittenSince, false);
                    file->isSyncing = again;
                }
            },
            [failure] {
                if (!failure->empty()) DebugConsole::LogError(LogScope::System, Format(SaveFailure, *failure));
            });
        unlessSubmitted.Dismiss();
    }

    const FileDescriptor Descriptor;
    const fs::path Path;

private:
    std::mutex mutex;
    bool isSyncing = false;
    bool isWrittenSince = false;
};

std::vector<fs::path> MetricFiles::List() const {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(FileDirectory)) {
        const bool isOfContext = entry.path().filename().native().starts_with(FileNameFilter);
        if (isOfContext && entry.is_regular_file()) paths.push_back(entry.path());
    }
    return paths;
}

void MetricFiles::Load(MetricsRawData& data, const Lifetime& wanted) const {
    for (const fs::path& path : List()) {
        if (path == CurrentFilePath || wanted.HasEnded()) continue;
        try {
            ReadEntries(path, data, wanted);
        } catch (const std::exception& error) {
            DebugConsole::LogError(LogScope::System,
                                   Format("Failed to read metrics from file: {0}. Error: {1}", path, error));
        }
    }
}

MetricsStringSerializer::MetricsStringSerializer(const fs::path& metricsDirectoryPath,
                                                 std::string_view metricsFilePrefix)
    : files{metricsDirectoryPath, SafeFileName(metricsFilePrefix) + "_Metrics"} {
    // A name that is taken moves on by a second.
    std::error_code unknown;
    for (DateTime time = Clock::LocalNow(); files.CurrentFilePath.empty() || exists(files.CurrentFilePath, unknown);
         time = time + std::chrono::seconds(1)) {
        files.CurrentFilePath = files.FileDirectory / Format(FileNameFormat, SafeFileName(metricsFilePrefix),
                                                             time.ToString(MetricsDateTimeFormat), FileExtension);
    }
    CreateCurrentFile();
}

void MetricsStringSerializer::CreateCurrentFile() {
    isDisposed = false;
    LogFailure("Failed to create metrics file. Error: {0}", [&] { OpenCurrentFile(); });
}

void MetricsStringSerializer::OpenCurrentFile() {
    create_directories(files.FileDirectory);
    constexpr int Flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    FileDescriptor file(::open(files.CurrentFilePath.c_str(), Flags, 0666));
    if (!file) ThrowFileError("Cannot create", files.CurrentFilePath);
    SyncFolderOf(files.CurrentFilePath);
    metricsWriter = std::make_shared<OpenFile>(std::move(file), files.CurrentFilePath);
}

void MetricsStringSerializer::SaveEntry(const MetricRawEntry& entry) {
    LogFailure(SaveFailure, [&] {
        Append(Format(StringFormat, entry.DateTime.ToString(DateTimeFormat), entry.Type, entry.Key, entry.Value) +
               '\n');
    });
}

void MetricsStringSerializer::Append(std::string_view line) {
    // A file that could not be created, on a full storage say, is tried again with every entry.
    if (!metricsWriter && !isDisposed) OpenCurrentFile();
    if (!metricsWriter) throw std::runtime_error("The file is closed");
    // Once written, the line outlives the application, whatever ends it; only a power cut takes what was not synced.
    AppendWhole(metricsWriter->Descriptor.Get(), line, files.CurrentFilePath);
    OpenFile::Sync(metricsWriter);
}

void MetricsStringSerializer::ClearAllEntries() {
    constexpr std::string_view Failure = "Failed to delete metrics file. Error: {0}";
    Dispose();
    LogFailure(Failure, [&] {
        for (const fs::path& path : files.List()) LogFailure(Failure, [&] { fs::remove(path); });
    });
    CreateCurrentFile();
}

}  // namespace corvane
