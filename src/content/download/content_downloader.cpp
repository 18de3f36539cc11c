/*
 * Brings a folder's packages in line with the content service. A run reads the marker files, asks
 * for the metadata of each wanted package, compares it with the local files and the stored ETags,
 * deletes what is obsolete and downloads what is outdated. All steps share one Run, whose database
 * is saved after the clean-up and again after each finished package, so an interrupted run keeps
 * what it has completed. Errors travel up as exceptions to DownloadRequiredContentPackages, which
 * turns them into a status.
 */
#include "content/download/content_downloader.h"

#include "content/http/i_http_client.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/network/network_utils.h"
#include "core/utilities/aggregate_error.h"
#include "core/utilities/result.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "model/settings/service_settings.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

constexpr char HeaderETagKey[] = "etag";
constexpr double BytesPerMb = 1048576.0;

template <class... Arguments>
void Log(LogLevel level, std::string_view pattern, const Arguments&... arguments) {
    DebugConsole::Log(level, LogScope::Assets, "ContentDownloader: " + Format(pattern, arguments...));
}

// Accepts 32 hex digits, bare or with dashes, and the dashed form in braces or round brackets. The
// text must match a shape over its full length.
bool IsGuid(std::string_view text) {
    constexpr std::string_view Shapes[] = {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
                                           "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}",
                                           "(xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)"};
    return std::ranges::any_of(Shapes, [&](std::string_view shape) {
        return std::ranges::equal(text, shape, [](char c, char mark) {
            // The cast matters: isxdigit is undefined for negative values, which a plain char
            // beyond ASCII can have.
            return mark == 'x' ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : c == mark;
        });
    });
}

bool Lists(const std::vector<ContentMetadata>& packages, const std::string& id) {
    return std::ranges::count(packages, id, &ContentMetadata::Id) > 0;
}

std::string IdsOf(const std::vector<ContentMetadata>& packages) {
    std::string ids;
    for (const auto& package : packages) ids += (ids.empty() ? "" : ", ") + package.Id;
    return ids;
}

// A file that does not exist is no error for remove, so this may be called for a download that
// never created its file.
Task<> DeleteFile(fs::path file) {
    return RunOnWorker([file] { fs::remove(file); });
}

}  // namespace

ContentDownloader::ContentDownloader(IHttpClient& httpClient, const Version& applicationVersion,
                                     std::vector<std::string> knownDomainIds, const ServiceSettings& services)
    : httpClient(httpClient),
      knownDomainIds(std::move(knownDomainIds)),
      authorizationHeader("Bearer " + services.ContentToken) {
    // Leaves contentUrl empty, which UpdatePackages takes as a sign to stop before any request.
    if (services.ContentServiceUrl.empty()) {
        Log(LogLevel::Info, "No content service address is set. Nothing will be downloaded.");
        return;
    }
    // Dots become dashes, so version 1.4.2 reads from the folder "1-4-2/". The closing slash is
    // needed because file names are appended directly.
    std::string version = applicationVersion.VersionString(false);
    std::ranges::replace(version, '.', '-');
    contentUrl = NetworkUtils::CombineUrlPath(services.ContentServiceUrl, "/files/Content/") + version + "/";
    Log(LogLevel::Info, "Content url: {0}", contentUrl);
}

// Cancellation is only logged and leaves the status at its last value; any other exception ends in
// Failed.
Task<> ContentDownloader::DownloadRequiredContentPackages(fs::path targetPath, CancellationToken token) {
    Log(LogLevel::Info, "Starting content packages download.");
    SetStatus(ContentDownloaderStatus::CheckingUpdates);
    // Shared ownership, because the coroutines and the HTTP callbacks of this run each hold on to
    // it.
    const auto run = std::make_shared<Run>(
        Run{.Folder = targetPath, .Token = token, .Storage = ContentETagsStorage(targetPath / ContentStorageFileName)});
    try {
        co_await Delay(DownloadDelay, token);
        co_await UpdatePackages(run);
        SetStatus(ContentDownloaderStatus::Done);
    } catch (const OperationCancelled&) {
        Log(LogLevel::Warning, "Download content packages canceled.");
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format("Failed to download packages. Error: {0}", error));
        SetStatus(ContentDownloaderStatus::Failed);
    }
}

Task<> ContentDownloader::UpdatePackages(std::shared_ptr<Run> run) {
    run->Database = co_await run->Storage.LoadAsync();
    const auto ids = GetRequiredIds(*run);
    // Returns before any clean-up: without markers or an address, local packages stay untouched
    // and the run still ends as Done.
    if (ids.empty() || contentUrl.empty()) {
        Log(LogLevel::Info, "No required content packages to download.");
        co_return;
    }
    // Throws if a single package's metadata is missing, so nothing is deleted on the strength of
    // an incomplete answer.
    const Packages required = co_await GetRemoteMetadata(run, ids);
    const Packages outdated = SelectOutdated(*run, required);
    co_await RemoveObsoletePackages(run, required, outdated);
    if (outdated.empty()) {
        Log(LogLevel::Success, "Content packages are up to date.");
        co_return;
    }

    // Must be complete before the downloads start, as the progress report divides by it. A package
    // of unknown size adds 0.
    for (const auto& package : outdated) run->TotalDownloadBytes += static_cast<double>(package.FileSize);
    Log(LogLevel::Info,
        "Required content package archive ids: [{0}]\nContent package to download ids: [{1}]\nTotal download size: "
        "{2:F0} MB",
        IdsOf(required), IdsOf(outdated), run->TotalDownloadBytes / BytesPerMb);
    SetStatus(ContentDownloaderStatus::DownloadingUpdates);
    const Seconds start = Clock::RealTime();
    co_await DownloadPackages(run, outdated);
    Log(LogLevel::Success, "Successfully downloaded all required content packages ({0:F0}MB) in {1:F0}s",
        run->TotalDownloadBytes / BytesPerMb, Clock::RealTime() - start);
}

// A marker's content is not read; its name alone is the id. Text files not named by a GUID are
// passed over silently, unknown GUIDs with a warning.
std::vector<std::string> ContentDownloader::GetRequiredIds(const Run& run) const {
    std::vector<std::string> ids;
    for (const fs::path& marker : FileIoUtility::GetFiles(run.Folder, RequiredContentFileSearchPattern)) {
        const std::string id = marker.stem();
        if (!IsGuid(id)) continue;
        if (std::ranges::count(knownDomainIds, id) > 0) {
            ids.push_back(id);
        } else {
            Log(LogLevel::Warning, "Domain with id {0} is unknown!", id);
        }
    }
    return ids;
}

// The requests run together and are not held to the limit for downloads. Each failure is caught
// with its request, so all are gathered into one error.
Task<ContentDownloader::Packages> ContentDownloader::GetRemoteMetadata(std::shared_ptr<Run> run,
                                                                       std::vector<std::string> ids) {
    std::vector<Task<Result<std::string, ContentMetadata>>> requests;
    requests.reserve(ids.size());
    for (const auto& id : ids) requests.push_back(TaskResultExtensions::TryRun(GetPackageMetadata(run, id), id));

    Packages packages;
    AggregateError failures;
    for (const auto& result : co_await WhenAll(std::move(requests))) {
        if (result.Success) {
            packages.push_back(result.Value);
        } else {
            failures.Add(DescribeError(result.Exception));
        }
    }
    Log(LogLevel::Info, "{0}/{1} content packages metadata received.", packages.size(), ids.size());
    // Thrown only after the loop, so that the log shows how many answers arrived and the error
    // names every failure.
    failures.ThrowIfAny();
    co_return packages;
}

Task<ContentMetadata> ContentDownloader::GetPackageMetadata(std::shared_ptr<Run> run, std::string id) {
    ContentMetadata package{.Id = id, .FileName = Format(ContentFileNameFormat, id)};
    package.Url = contentUrl + package.FileName;
    Log(LogLevel::Info, "Getting content package metadata: {0}", id);
    const HttpHeaders headers = (co_await httpClient.HeadAsync(CallTo(package.Url, *run))).Headers;
    // Without this header the tag stays unset. No stored text equals an unset tag, so such a
    // package counts as outdated on every run.
    if (const auto tag = headers.find(HeaderETagKey); tag != headers.end()) package.ETag = tag->second;
    package.FileSize = ContentLength(headers).value_or(0);
    co_return package;
}

// A package is current only if its stored tag matches, its file exists and the file has the
// announced size. A matching tag with a file of 90 bytes instead of 100 still means a new
// download.
ContentDownloader::Packages ContentDownloader::SelectOutdated(Run& run, Packages packages) {
    std::erase_if(packages, [&](const ContentMetadata& package) {
        const auto entry = std::ranges::find(run.Database.Entries, package.Id, &ETagEntry::Id);
        const fs::path file = run.Folder / package.FileName;
        return entry != run.Database.Entries.end() && entry->ETag == package.ETag && exists(file) &&
               FileIoUtility::GetFileSize(file) == package.FileSize;
    });
    // Dropping the old entries keeps RecordPackage from adding a second one for the same id, and a
    // download that fails stays outdated for the next run.
    for (const auto& package : packages) run.Database.Remove(package.Id);
    return packages;
}

Task<> ContentDownloader::RemoveObsoletePackages(std::shared_ptr<Run> run, Packages required, Packages outdated) {
    for (const fs::path& file : FileIoUtility::GetFiles(run->Folder, ContentFileSearchPattern)) {
        const std::string id = file.stem();
        // Keeps archives not named by a GUID, and those both required and current. An outdated
        // archive is deleted here, before its replacement is fetched.
        if (!IsGuid(id) || (Lists(required, id) && !Lists(outdated, id))) continue;
        Log(LogLevel::Warning, "Removing obsolete local content package : {0}", id);
        run->Token.ThrowIfCancelled();
        co_await DeleteFile(file);
        run->Database.Remove(id);
    }
    // Saved even if no file was deleted, because SelectOutdated may have dropped entries already.
    co_await run->Storage.SaveAsync(run->Database, run->Token);
}

// Lets every download finish or fail before judging the whole: one failure does not stop the
// others, and what succeeded remains recorded.
Task<> ContentDownloader::DownloadPackages(std::shared_ptr<Run> run, Packages packages) {
    std::vector<Task<Result<std::string>>> downloads;
    downloads.reserve(packages.size());
    for (const auto& package : packages) {
        // The file name travels with the result, so that the file of a failed download can be
        // found and deleted.
        downloads.push_back(TaskResultExtensions::TryRun(DownloadPackage(run, package), package.FileName));
    }
    Task<> reporter = ReportProgress(run);
    const auto results = co_await WhenAll(std::move(downloads));
    // The report loops without an exit of its own, so its task is let go here, before the final
    // progress is set.
    reporter = {};

    Log(LogLevel::Info, "{0}/{1} content packages downloaded.",
        std::ranges::count_if(results, [](const auto& result) { return result.Success; }), results.size());
    AggregateError failures;
    for (const auto& result : results) {
        if (result.Success) continue;
        failures.Add(DescribeError(result.Exception));
        co_await DeleteFile(run->Folder / result.Context);
    }
    failures.ThrowIfAny();
    // The report may stop short of the end: after 0.98 the next step would need 1.01. The last
    // value is therefore set outright.
    downloadProgress.Set(1);
    co_await Delay(UpdateProgressDelay, run->Token);
}

Task<> ContentDownloader::DownloadPackage(std::shared_ptr<Run> run, ContentMetadata package) {
    // Held until this coroutine ends, so checking and recording a package also count towards the
    // limit.
    const auto slot = co_await downloadSemaphore.Acquire(run->Token);
    Log(LogLevel::Info, "Downloading content package: {0}", package.Id);
    const Seconds start = Clock::RealTime();
    const fs::path file = run->Folder / package.FileName;

    HttpCall call = CallTo(package.Url, *run);
    // Any new request status clears the mark first, so only a package whose latest status is
    // Resuming keeps it.
    call.OnRequestStatus = [run, id = package.Id](HttpRequestStatus status) {
        run->ResumingIds.erase(id);
        if (status == HttpRequestStatus::Resuming) run->ResumingIds.insert(id);
    };
    // Clears the mark on failure too; a leftover id would keep the report in the resuming state
    // while other packages still download.
    const ScopeExit stopResuming([run, id = package.Id] { run->ResumingIds.erase(id); });
    co_await httpClient.DownloadAsync(std::move(call), file,
                                      [run](std::int64_t bytes) { run->DownloadedBytes += bytes; });
    // Runs before recording, so a file of the wrong size never enters the database; the exception
    // makes DownloadPackages delete it. Size 0 means unknown and skips the check.
    if (const auto size = FileIoUtility::GetFileSize(file); package.FileSize > 0 && size != package.FileSize) {
        throw HttpRequestException(
            Format("Package {0} has {1} bytes instead of {2}", package.Id, size, package.FileSize));
    }

    // Taken before recording, so waiting for a turn at the database does not count as download
    // time.
    const Seconds elapsed = Clock::RealTime() - start;
    co_await RecordPackage(run, package);
    Log(LogLevel::Success, "Successfully downloaded content package {0} ({1:F0}MB) in {2:F0}s", package.Id,
        static_cast<double>(package.FileSize) / BytesPerMb, elapsed);
}

// The turn covers both the change and the save. Otherwise an earlier save with fewer entries could
// land last and lose a package.
Task<> ContentDownloader::RecordPackage(std::shared_ptr<Run> run, ContentMetadata package) {
    const auto turn = co_await updateDatabaseSemaphore.Acquire(run->Token);
    run->Database.Entries.push_back({package.Id, package.ETag.value_or("")});
    co_await run->Storage.SaveAsync(run->Database, run->Token);
}

Task<> ContentDownloader::ReportProgress(std::shared_ptr<Run> run) {
    // The wait sits in the loop's step, so a continue also waits half a second instead of
    // spinning.
    for (float published = 0;; co_await Delay(UpdateProgressDelay)) {
        const bool isResuming = !run->ResumingIds.empty();
        SetStatus(isResuming ? ContentDownloaderStatus::ResumingDownload : ContentDownloaderStatus::DownloadingUpdates);
        // Progress stands still while any package resumes, and a total of 0 must not be divided
        // by.
        if (isResuming || run->TotalDownloadBytes == 0) continue;
        // Bytes count twice when a server ignores the range and a package starts afresh.
        const float fraction = std::min(1.0, static_cast<double>(run->DownloadedBytes) / run->TotalDownloadBytes);
        // Published in steps of at least 0.03: after 0.30, a value of 0.32 is held back and 0.34
        // goes out. Within a run the value therefore never falls.
        if (fraction >= published + ProgressUpdateThreshold) downloadProgress.Set(published = fraction);
    }
}

HttpCall ContentDownloader::CallTo(const std::string& url, const Run& run) const {
    return {.Url = url,
            .AuthorizationHeader = authorizationHeader,
            .RetryTimeoutSeconds = RetryTimeoutSeconds,
            .Token = run.Token};
}

// The report calls this twice a second, so an unchanged status must neither be logged nor
// published again.
void ContentDownloader::SetStatus(ContentDownloaderStatus status) {
    if (status == downloadStatus.Value()) return;
    Log(LogLevel::Info, "Status changed to: {0}", status);
    downloadStatus.Set(status);
}

}  // namespace corvane
