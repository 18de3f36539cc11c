// The metric files of one context: plain text, an entry to a line, and a new file for every serializer.
#pragma once

#include <filesystem>
#include <memory>

#include "diagnostics/metrics/metric_raw_entry.h"
#include "engine/lifetime/lifetime.h"

namespace corvane {

// Where a context's files are. A plain value, so that a worker can read them with a copy of its own.
struct MetricFiles {
    std::filesystem::path FileDirectory;
    std::string FileNameFilter;
    std::filesystem::path CurrentFilePath;

    // Throws if the folder cannot be listed.
    std::vector<std::filesystem::path> List() const;
    // Adds the entries of all but the current file, and gives up once they are no longer wanted. A file that is
    // faulty is logged, and counts up to the fault.
    void Load(MetricsRawData& data, const Lifetime& wanted) const;
};

// Whatever fails in writing is logged: the show goes on without its metrics. An entry is in the file as soon as it is
// saved, and reaches the disk a moment later, from a worker: a busy disk can hold a sync for a second.
class MetricsStringSerializer final {
public:
    static constexpr std::string_view StringFormat = "{0};{1};{2};{3}";
    static constexpr std::string_view DateTimeFormat = "yyyy;MM;dd;HH:mm:ss";
    static constexpr char DataSeparator = ';';
    static constexpr std::string_view FileExtension = ".dat";
    static constexpr std::string_view FileNameFormat = "{0}_Metrics_{1}{2}";
    static constexpr std::string_view MetricsDateTimeFormat = "yyyy-MM-dd_HH-mm-ss";

    MetricsStringSerializer(const std::filesystem::path& metricsDirectoryPath, std::string_view metricsFilePrefix);

    const MetricFiles& Files() const { return files; }

    void SaveEntry(const MetricRawEntry& entry);
    // Deletes the context's files, and starts the current one anew.
    void ClearAllEntries();
    void Dispose() {
        metricsWriter = {};
        isDisposed = true;
    }

private:
    struct OpenFile;

    void CreateCurrentFile();
    void OpenCurrentFile();
    void Append(std::string_view line);

    MetricFiles files;
    // Shared with the worker that syncs it, which closes it if it is the last to hold it.
    std::shared_ptr<OpenFile> metricsWriter;
    bool isDisposed = false;
};

}  // namespace corvane
