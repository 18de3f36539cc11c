// Attacks on the show itself rather than on its hosts: a headset that floods the tablet's logs, fresh ids one after
// another, a squatter on a restarting headset's id, and a tablet without its storage. The peer's half of each runs in
// the hostile peer's process; the benchmark's half restarts devices and reads what the tablet wrote.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/child_process.h"
#include "hostile/hostile_peer.h"
#include "hostile/watch.h"
#include "show/usage.h"
#include "support/bench.h"

namespace corvane::Bench {

// What these attacks need of the benchmark. Device 0 is the tablet, 1 to Headsets() the headsets, and the next the
// hostile peer's host.
class Stage {
public:
    virtual ~Stage() = default;
    virtual std::filesystem::path Folder(int device) const = 0;
    virtual int Headsets() const = 0;
    virtual Watch& WatchOf(int device) const = 0;
    // Ends the device with SIGTERM, and starts it again on its own host.
    virtual void Stop(int device) = 0;
    virtual void Start(int device) = 0;
    // The hostile peer, once its attack is in full swing, from the usual number of its addresses or from as many as
    // asked; and what it said when told to stop.
    virtual std::unique_ptr<ChildProcess> StartPeer(const std::string& attack, int count) = 0;
    virtual std::unique_ptr<ChildProcess> StartPeer(const std::string& attack, int count, int addresses) = 0;
    // Runs a shell script on the hostile peer's host.
    virtual void OnPeerHost(const std::string& script) = 0;
    // The tablet's usage once it has handed back the allocator's free memory.
    virtual Usage TabletUsage() = 0;
    virtual std::string StopPeer(std::unique_ptr<ChildProcess> peer) = 0;
    // Whether every headset is back, at its own address and equal to the tablet, within the patience.
    virtual bool Settle() = 0;
    // Refuses, or lets through again, the headset's connections to the tablet's asset host; the show's own
    // connection stays.
    virtual void KeepFromHost(int headset, bool isKept) = 0;
};

// The tablet's config.ini flags each headset at the address that it has on the benchmark's network.
void FlagHeadsets(const std::filesystem::path& tablet, int headsets, const std::string& addressPrefix);

bool IsShowAttack(std::string_view attack);
// The peer's half: --peer ATTACK FOLDER COUNT TABLET_ADDRESS ... OWN_ADDRESSES HEADSET_ID...
int RunShowPeer(const std::vector<std::string>& words);

// Follows, from its making until it is judged, whether every headset has all its bundles (as the tablet's list
// tells) and all its videos. An attack ends when the hostile peer was last told to stop, or when this was made; a
// headset whose run the attack left Failed has its content once it has run again.
class ContentWatch final {
public:
    explicit ContentWatch(const Stage& stage);
    // Waits until every headset has it all, and prints the seconds from the attack's end beside the target of 10 s
    // (a short run only waits).
    void Judge(Report& report, bool isShort);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    void Sample();

    const Stage& stage;
    std::mutex mutex;
    TimePoint attackEnd;
    bool wasStopped = true;
    std::optional<TimePoint> lastWithoutBundles;
    std::optional<TimePoint> lastWithoutVideos;
    bool allHaveBundles = false;
    bool allHaveVideos = false;
    std::jthread sampling;
};

// Reads each headset's console from its making until it is judged, and tells whether every video and bundle run that
// failed kept its rules: each video of a failed run made its four tries 1 s apart, saying "Retrying n/3 in 1s." before
// each retry, and a fresh run followed the failure while the headset stayed connected.
class RunCheck final {
public:
    explicit RunCheck(const Stage& stage);
    // Whether every headset has had a video run and a bundle run fail since this was made.
    bool HasFailedEverywhere();
    // A run that failed for want of a host shows one row; where `mustFail`, a headset without such runs is a fault.
    void Judge(Report& report, bool mustFail);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Line {
        TimePoint At;
        std::string Text;
    };
    struct Runs {
        int FailedVideoRuns = 0;
        int FailedBundleRuns = 0;
        std::string Fault;  // The first rule that a run broke, if any.
        // The seconds between one try of a video and the next, fewest and most.
        double ShortestGap = 1e9;
        double LongestGap = 0;
    };

    void Read();
    Runs Review(int headset);

    const Stage& stage;
    std::mutex mutex;
    std::vector<std::uintmax_t> offsets;
    std::vector<std::vector<Line>> lines;
    std::jthread reading;
};

// What an attack on the logs left behind, judged at its end. Made before the attack.
class LogChecks final {
public:
    LogChecks(const Stage& stage, std::string attack);
    void Judge(Report& report) const;

private:
    const Stage& stage;
    std::string attack;
    std::vector<std::filesystem::path> flaggedFiles;
};

// A headset restarted without and with a squatter on its id; then a tablet that starts without its storage, against
// one that has it. Each leaves every headset back and all content in place.
void MeasureSquatter(Stage& stage, Report& report, bool isShort);
void MeasureHoldBack(Stage& stage, Report& report, bool isShort);
// Headsets that reconnect while the asset host is out of their reach: their runs fail, and once it is back, fresh
// runs bring every headset its content.
void MeasureHostOutage(Stage& stage, Report& report, bool isShort);

}  // namespace corvane::Bench
