// Brings the content packages that the marker files of a folder ask for from the content service into that folder.
#pragma once

#include <set>

#include "content/download/content_etags_storage.h"
#include "core/context/version.h"
#include "engine/lifetime/service.h"
#include "engine/streams/value_stream.h"
#include "engine/tasks/semaphore.h"
#include "engine/text/enum_names.h"

namespace corvane {

class IHttpClient;
struct HttpCall;
struct ServiceSettings;

// A run starts at CheckingUpdates and ends in Done or Failed unless it is cancelled.
// DownloadingUpdates and ResumingDownload can alternate in between; a run with nothing to fetch
// skips both.
enum class ContentDownloaderStatus { None, CheckingUpdates, DownloadingUpdates, ResumingDownload, Done, Failed };
CORVANE_ENUM_NAMES(ContentDownloaderStatus, None, CheckingUpdates, DownloadingUpdates, ResumingDownload, Done, Failed)

// What the content service says about one package.
struct ContentMetadata {
    std::string Id;
    std::string FileName;
    // Unset if the service sent none, which differs from an empty tag.
    std::optional<std::string> ETag;
    std::string Url;
    // In bytes; 0 if the service gave no length.
    std::int64_t FileSize = 0;
};

// Status and progress belong to the downloader and outlast a run, while everything else that
// changes during a run lives in its Run.
class ContentDownloader final : public Service {
public:
    static constexpr std::string_view ContentStorageFileName = "content.json";
    // Marker files: "<id>.txt" asks for the package "<id>.zip" in the same folder.
    static constexpr std::string_view RequiredContentFileSearchPattern = "*.txt";
    static constexpr std::string_view ContentFileSearchPattern = "*.zip";
    static constexpr std::string_view ContentFileNameFormat = "{0}.zip";
    static constexpr float ProgressUpdateThreshold = 0.03f;
    // Both the interval of the progress report and the pause after progress 1, so Done follows at
    // least half a second later.
    static constexpr std::chrono::milliseconds UpdateProgressDelay{500};
    static constexpr std::chrono::milliseconds DownloadDelay{2000};
    // Limits the downloads only, not the metadata requests.
    static constexpr int MaxConcurrentDownloads = 3;
    static constexpr int RetryTimeoutSeconds = 60;

    ContentDownloader(IHttpClient& httpClient, const Version& applicationVersion,
                      std::vector<std::string> knownDomainIds, const ServiceSettings& services);

    const ValueStream<ContentDownloaderStatus>& DownloadStatus() const { return downloadStatus; }
    // From 0 to 1.
    const ValueStream<float>& DownloadProgress() const { return downloadProgress; }

    // Never throws: the outcome is the status.
    Task<> DownloadRequiredContentPackages(std::filesystem::path targetPath, CancellationToken token = {});

private:
    using Packages = std::vector<ContentMetadata>;

    // What one run works on. Its downloads and the progress report share it.
    struct Run {
        std::filesystem::path Folder;
        CancellationToken Token;
        ContentETagsStorage Storage;
        // Changed in memory first; it reaches the disk only through the storage's SaveAsync.
        ContentETagsDatabase Database;
        // Ids whose latest request is resuming. While there is one, the status says so and
        // progress pauses.
        std::set<std::string> ResumingIds;
        double TotalDownloadBytes = 0;  // The sizes come from outside: their sum need not fit an integer.
        // Counts received bytes, not file sizes, and can exceed the total when a package starts
        // over.
        std::int64_t DownloadedBytes = 0;
    };

    Task<> UpdatePackages(std::shared_ptr<Run> run);
    std::vector<std::string> GetRequiredIds(const Run& run) const;
    Task<Packages> GetRemoteMetadata(std::shared_ptr<Run> run, std::vector<std::string> ids);
    Task<ContentMetadata> GetPackageMetadata(std::shared_ptr<Run> run, std::string id);
    // Also removes the entries of the outdated packages from the run's database.
    static Packages SelectOutdated(Run& run, Packages packages);
    Task<> RemoveObsoletePackages(std::shared_ptr<Run> run, Packages required, Packages outdated);
    Task<> DownloadPackages(std::shared_ptr<Run> run, Packages packages);
    Task<> DownloadPackage(std::shared_ptr<Run> run, ContentMetadata package);
    Task<> RecordPackage(std::shared_ptr<Run> run, ContentMetadata package);
    Task<> ReportProgress(std::shared_ptr<Run> run);
    HttpCall CallTo(const std::string& url, const Run& run) const;
    void SetStatus(ContentDownloaderStatus status);

    IHttpClient& httpClient;
    const std::vector<std::string> knownDomainIds;
    // Empty if no service address is set; otherwise it ends with a slash.
    std::string contentUrl;
    std::string authorizationHeader;
    Semaphore downloadSemaphore{MaxConcurrentDownloads};
    // Guards the step from adding an entry to having it saved.
    Semaphore updateDatabaseSemaphore;
    ValueStream<ContentDownloaderStatus> downloadStatus{ContentDownloaderStatus::None};
    ValueStream<float> downloadProgress{0};
};

}  // namespace corvane
