// Keeps this device's video folder equal to the list of videos that the asset host publishes.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/lifetime/service.h"
#include "engine/streams/value_stream.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/semaphore.h"
#include "engine/text/enum_names.h"

namespace corvane {

enum class VideoMediaSyncStatus { None, Initializing, Downloading, Failed, Done };
CORVANE_ENUM_NAMES(VideoMediaSyncStatus, None, Initializing, Downloading, Failed, Done)

class VideoMediaSyncer final : public Service {
public:
    static constexpr int MaxRetryCount = 3;
    static constexpr Seconds RetryDelay{1};
    // After a run that failed, while the host is still ready: a host that is down for a while is asked no more than
    // one run's worth every few seconds, and the videos are whole again soon after the host is.
    static constexpr Seconds FreshRunDelay{5};

    VideoMediaSyncer();

    // Always describes the newest list.
    const ValueStream<VideoMediaSyncStatus>& SyncStatus() const { return syncStatus; }

private:
    Task<> SyncVideos(std::vector<std::string> urls, CancellationToken token);
    Task<> DownloadVideos(std::vector<std::string> urls, int run, CancellationToken token, CompletionSource<> ended);
    // Reports the run's outcome, unless a newer run has begun.
    void Conclude(std::exception_ptr failure, const CancellationToken& token, Seconds start);
    void UpdateSyncStatus(VideoMediaSyncStatus status);
    void StartRun(std::vector<std::string> urls);

    ValueStream<VideoMediaSyncStatus> syncStatus{VideoMediaSyncStatus::None};
    CancellationSource newestRun;
    Subscription freshRun;
    // Keeps a new run's files away from an old run's deletions and downloads that are still going.
    Semaphore videoFolder;
    int runCount = 0;
};

}  // namespace corvane
