#include "assets/video/video_media_syncer.h"

#include <set>

#include "content/asset_host_constants.h"
#include "core/context/corvane_application_context.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/network/network_utils.h"
#include "core/utilities/aggregate_error.h"
#include "engine/io/files.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "platform/bundles/fetch_error.h"
#include "platform/http/http.h"
#include "platform/http/url.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using AssetHostConstants::VideoClipsPath;

struct Video {
    std::string Url;
    fs::path Target;
};

// The host lists its videos unescaped, and without its own address when it has none. A name that is not that of a
// finished file could be taken for one of the folder's partial downloads.
Video Locate(std::string url) {
    const std::string name(Url::LastSegment(url));
    if (url.starts_with('/')) url = NetworkUtils::CombineUrlPath(CorvaneApplicationContext::AssetHostUri(), url);
    if (!Url::IsHttp(url) || !Url::IsPlainFileName(name) || !AssetHostConstants::IsFinished(name)) {
        throw std::runtime_error(Format("'{0}' is not the HTTP address of a file", url));
    }
    return {url.substr(0, url.rfind('/') + 1) + Url::EncodeSegment(name), VideoClipsPath() / name};
}

Task<> RemoveObsoleteVideos(const std::vector<std::string>& urls, CancellationToken token) {
    std::set<fs::path> kept;
    for (const std::string& url : urls) kept.emplace(Url::LastSegment(url));
    return RunOnWorker([folder = VideoClipsPath(), kept, token] {
        for (const fs::path& file : FileIoUtility::GetFiles(folder)) {
            if (!token.IsCancelled() && !kept.contains(file.filename())) fs::remove(file);
        }
    });
}

Task<HttpHeaders> Request(HttpRequest request, CancellationToken token) {
    HttpResult result = co_await Http::Send(request, token);
    if (!result.IsSuccess())
        throw FetchError(result.ErrorText(), FetchFailure::Of(result, request.TargetFile.parent_path()));
    co_return std::move(result.Headers);
}

Task<bool> IsVideoAlreadyDownloaded(Video video, CancellationToken token) {
    if (!exists(video.Target)) co_return false;
    const auto size = ContentLength(co_await Request({.Method = "HEAD", .Url = video.Url}, token));
    if (!size) throw std::runtime_error("The host announced no size");
    co_return size == FileIoUtility::GetFileSize(video.Target);
}

// A partial file that a crash leaves behind is on no list, so the next run removes it.
Task<> Fetch(Video video, fs::path partial, CancellationToken token) {
    if (co_await IsVideoAlreadyDownloaded(video, token)) co_return;
    const ScopeExit discard([&] { fs::remove(partial); });
    co_await Request({.Url = video.Url, .TargetFile = partial}, token);
    co_await RunOnWorker([partial, target = video.Target] { PublishFile(partial, target); });
}

Task<> DownloadSingleVideo(std::string url, fs::path partial, CancellationToken token) {
    const Video video = Locate(url);
    AggregateError failures;
    // The last try's tells whether a fresh run can soon do better.
    FetchFailure lastFailure;
    for (int retry = 1;; ++retry) {
        try {
            co_return co_await Fetch(video, partial, token);
        } catch (const std::exception& error) {
            token.ThrowIfCancelled();
            failures.Add(Format("Failed to download video: {0}. Error: {1}", url, error));
            lastFailure = FetchFailure::Of(error, VideoClipsPath());
        }
        if (retry > VideoMediaSyncer::MaxRetryCount) {
            try {
                failures.ThrowIfAny();
            } catch (const std::exception& all) {
                throw FetchError(all.what(), lastFailure);
            }
        }
        DebugConsole::LogWarning(LogScope::Assets,
                                 Format("Failed to download video: {0}. Retrying {1}/{2} in {3}s.", url, retry,
                                        VideoMediaSyncer::MaxRetryCount, VideoMediaSyncer::RetryDelay));
        co_await Delay(VideoMediaSyncer::RetryDelay, token);
    }
}

}  // namespace

VideoMediaSyncer::VideoMediaSyncer() {
    Observe(&VeloraState::AssetHostState).Subscribe(Lifetime(), [this](const AssetHostState& host) {
        freshRuns.Restart();
        // Only a host that is ready has looked at its videos: any other's empty list says nothing.
        if (host.AssetHostStatus == AssetHostStatus::Ready) StartRun(host.VideoAssetUrls);
    });
}

void VideoMediaSyncer::StartRun(std::vector<std::string> urls) {
    freshRuns.Cancel();
    SyncVideos(std::move(urls), newestRun.Restart()).Forget(Lifetime());
}

// A headset without its connection has no host to ask; the next connection brings a list of its own.
void VideoMediaSyncer::StartFreshRun() {
    const AssetHostState& host = OrinRedux::State().AssetHostState;
    if (host.AssetHostStatus == AssetHostStatus::Ready && !CorvaneApplicationContext::AssetHostUri().empty())
        StartRun(host.VideoAssetUrls);
}

Task<> VideoMediaSyncer::SyncVideos(std::vector<std::string> urls, CancellationToken token) {
    const Seconds start = Clock::RealTime();
    const int run = ++runCount;
    std::optional<CompletionSource<>> downloadsEnded;
    try {
        UpdateSyncStatus(VideoMediaSyncStatus::Initializing);
        const auto turn = co_await videoFolder.Acquire(token);
        std::exception_ptr failure;
        try {
            FileIoUtility::EnsureDirExists(VideoClipsPath());
            co_await RemoveObsoleteVideos(urls, token);
            token.ThrowIfCancelled();

            UpdateSyncStatus(VideoMediaSyncStatus::Downloading);
            co_await DownloadVideos(std::move(urls), run, token, downloadsEnded.emplace());
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        const bool hasFailed = Conclude(failure, token, start);
        // The folder stays this run's until the last of its downloads has ended, so that the next run neither
        // deletes a file that is still being written nor writes into it. Only then does the free space tell what a
        // failed file would find.
        if (downloadsEnded) co_await downloadsEnded->GetTask();
        if (hasFailed) ScheduleFreshRun(failure, token);
    } catch (const std::exception&) {
        if (Conclude(std::current_exception(), token, start)) ScheduleFreshRun(std::current_exception(), token);
    }
}

bool VideoMediaSyncer::Conclude(std::exception_ptr failure, const CancellationToken& token, Seconds start) {
    try {
        if (failure) std::rethrow_exception(failure);
        UpdateSyncStatus(VideoMediaSyncStatus::Done);
        freshRuns.Restart();
        DebugConsole::LogSuccess(LogScope::Assets, Format("VideoMediaSyncer: Successfully synced all videos in {0}s",
                                                          Clock::RealTime() - start));
        return false;
    } catch (const std::exception& error) {
        if (token.IsCancelled()) {
            DebugConsole::LogWarning(LogScope::Assets, "VideoMediaSyncer: Video sync canceled.");
            return false;
        }
        DebugConsole::LogError(LogScope::Assets,
                               Format("VideoMediaSyncer: Failed to sync all videos. Error: {0}", error));
        UpdateSyncStatus(VideoMediaSyncStatus::Failed);
        return true;
    }
}

void VideoMediaSyncer::ScheduleFreshRun(const std::exception_ptr& failure, const CancellationToken& token) {
    if (token.IsCancelled()) return;
    freshRuns.AfterFailure(Lifetime(), FetchFailure::Of(failure, VideoClipsPath()), [this] { StartFreshRun(); });
}

// Ends with the first video that fails for good; the others go on in the background until `ended`. Each run has
// partial files of its own.
Task<> VideoMediaSyncer::DownloadVideos(std::vector<std::string> urls, int run, CancellationToken token,
                                        CompletionSource<> ended) {
    if (urls.empty()) co_return ended.Complete();
    const CompletionSource<> outcome;
    const auto remaining = std::make_shared<std::size_t>(urls.size());
    const auto running = std::make_shared<std::size_t>(urls.size());
    for (std::size_t index = 0; index < urls.size(); ++index) {
        StartTask(Lifetime(),
                  [url = urls[index], partial = VideoClipsPath() / Format(".download-{0}-{1}", run, index), token,
                   outcome, ended, remaining, running]() -> Task<> {
                      try {
                          co_await DownloadSingleVideo(url, partial, token);
                          if (--*remaining == 0) outcome.Complete();
                      } catch (const std::exception&) {
                          outcome.Fail(std::current_exception());
                      }
                      if (--*running == 0) ended.Complete();
                  });
    }
    co_await outcome.GetTask(token);
}

void VideoMediaSyncer::UpdateSyncStatus(VideoMediaSyncStatus status) {
    syncStatus.Set(status);
    DebugConsole::LogInfo(LogScope::Assets, Format("VideoMediaSyncer: Status changed to: {0}", status));
}

}  // namespace corvane
