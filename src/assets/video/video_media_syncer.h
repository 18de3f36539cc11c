// Keeps this device's video folder equal to the list of videos that the asset host publishes.
#pragma once

#include <filesystem>
#include <vector>

#include "assets/sync/fresh_run_schedule.h"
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
    // After a run that failed because the host could not be reached, while it is still ready.
    static constexpr Seconds FreshRunDelay = FreshRunSchedule::FirstDelay;

    VideoMediaSyncer();

    // Always describes the newest list.
    const ValueStream<VideoMediaSyncStatus>& SyncStatus() const { return syncStatus; }

private:
    Task<> SyncVideos(std::vector<std::string> urls, CancellationToken token);
    Task<> DownloadVideos(std::vector<std::string> urls, int run, CancellationToken token, CompletionSource<> ended);
    // Reports the run's outcome, unless a newer run has begun; true if it failed.
    bool Conclude(std::exception_ptr failure, const CancellationToken& token, Seconds start);
    void ScheduleFreshRun(const std::exception_ptr& failure, const CancellationToken& token);
    void UpdateSyncStatus(VideoMediaSyncStatus status);
    void StartRun(std::vector<std::string> urls);
    void StartFreshRun();

    ValueStream<VideoMediaSyncStatus> syncStatus{VideoMediaSyncStatus::None};
    CancellationSource newestRun;
    FreshRunSchedule freshRuns;
    // Keeps a new run's files away from an old run's deletions and downloads that are still going.
    Semaphore videoFolder;
    int runCount = 0;
};

}  // namespace corvane
