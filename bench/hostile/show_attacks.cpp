#include "hostile/show_attacks.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "assets/sync/headset_asset_syncer.h"
#include "assets/video/video_media_syncer.h"
#include "core/network/network_constants.h"
#include "driver/simulator_client.h"
#include "driver/waiting.h"
#include "engine/io/files.h"
#include "engine/json/json_reader.h"
#include "engine/text/format.h"
#include "net/discovery/discovery_codec.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/wire/message_codec.h"
#include "platform/transport/datagram_socket.h"
#include "platform/transport/transport_host.h"

namespace corvane::Bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr double FrameMs = 1000.0 / 60;
constexpr auto LinePatience = 30s;
constexpr auto ContentPatience = 60s;
constexpr double ContentTarget = 10;
constexpr double SquatterTarget = 5;
constexpr double HoldBackTargetMs = 5000 + FrameMs;
// Lines that a flood sends between two looks at what the tablet says; one in so many holds a line of its own.
constexpr int FloodBatch = 20;
constexpr int FloodForgingShare = 1000;
// The flood is in full swing once the tablet has had it long enough to tell, within the file, what it left out.
constexpr auto FloodBeforeMeasuring = 12s;
constexpr auto FreshIdStay = 300ms;
constexpr int MaxOtherFiles = 20;
constexpr auto FoldPatience = 15s;
constexpr std::uintmax_t MaxRemoteBytes = 320 * 1024 * 1024;
constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;
// What a file may hold beyond its bound: the line that tells how many lines it left out, and the record that opens it.
constexpr std::uintmax_t SlackPerFile = 8 * 1024;

// A video's tries follow one another after the retry delay, and a run's failure after its last try.
constexpr double MinTryGap = 0.9;
constexpr double MaxTryGap = 1.6;
// A failed run is followed by a fresh one after its delay, and a little more on a busy machine.
constexpr auto FreshRunLimit =
    std::chrono::duration<double>(std::max(VideoMediaSyncer::FreshRunDelay, HeadsetAssetSyncer::FreshRunDelay)) + 2s;
constexpr auto OutagePatience = 40s;
constexpr auto LeavePatience = 15s;
constexpr auto VideoStatusLine = "VideoMediaSyncer: Status changed to: ";
constexpr auto VideoRetryLine = "Failed to download video: ";
constexpr auto BundleRunLine = "Sync assets: Connection:";
constexpr auto BundleFailureLine = "Failed syncing assets";
constexpr auto CancelledText = "The operation was canceled.";
constexpr auto DisconnectedLine = "Disconnected from server";

constexpr auto IdentityLine = "Client identified itself: ClientId: ";
constexpr auto DroppedOwnLine = "ApplicationLogCollector: ";
constexpr auto DroppedOwnEnd = " log entries were dropped";
// Lines that the tablet writes about what others sent; every other line is its own.
constexpr std::array OutsideLines{"Received HTTP-Request from",          "Received DiscoveryRequest from:",
                                  "Skipped a bad message from",          "Left out ",
                                  "log entries caused by other devices", "Could not answer the discovery request of",
                                  "discovery requests unread in"};

std::string IdOfThisRun() {
    std::random_device source;
    return fmt::format("{:08x}", source());
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ForgedLineOf(std::string_view attack) {
    return ForgedLine(attack);
}

// One connection of the show protocol, as a headset holds it.
class Session final {
public:
    Session(const std::string& from, const std::string& tablet)
        : host({from, 0}, {.MaxConnections = 1}),
          connection(host.Connect({tablet, NetworkConstants::DefaultTransportPort})) {}

    void Poll() {
        while (const auto event = host.Poll()) {
            if (event->Kind == TransportEvent::Type::Connected) {
                isConnected = true;
            } else if (event->Kind == TransportEvent::Type::Received) {
                Take(event->Packet);
            } else {
                isClosed = true;
            }
        }
        host.Flush();
    }

    // Polls until the tablet has greeted this connection; false if it closed or took too long.
    bool AwaitGreeting(SteadyClock::duration patience) {
        const auto deadline = SteadyClock::now() + patience;
        while (!greetedAt && !isClosed && SteadyClock::now() < deadline) {
            Poll();
            std::this_thread::sleep_for(1ms);
        }
        return greetedAt.has_value();
    }

    void Send(const AnyMsg& message) { host.Send(connection, EncodeMessage(message)); }
    void Close() { host.Disconnect(connection); }

    bool IsClosed() const { return isClosed; }
    std::optional<SteadyClock::time_point> GreetedAt() const { return greetedAt; }
    std::optional<SteadyClock::time_point> StateAt() const { return stateAt; }

private:
    void Take(const std::vector<std::uint8_t>& packet) {
        try {
            const AnyMsg message = DecodeMessage(packet);
            if (const auto* control = std::get_if<ConnectionControlMsg>(&message);
                control && control->ConnectionCmd == ConnectionCmd::Identify && !greetedAt) {
                greetedAt = SteadyClock::now();
            }
            if (std::holds_alternative<VeloraStateMsg>(message) && !stateAt) stateAt = SteadyClock::now();
        } catch (const std::exception&) {
            // Nothing that the tablet sends is bad; a peer that cannot read it goes on regardless.
        }
    }

    TransportHost host;
    ConnectionId connection;
    bool isConnected = false;
    bool isClosed = false;
    std::optional<SteadyClock::time_point> greetedAt;
    std::optional<SteadyClock::time_point> stateAt;
};

// The hostile peer's half of each attack.
class ShowPeer final {
public:
    ShowPeer(Watch& watch, Target target) : watch(watch), target(std::move(target)) {}

    // Says it is a headset never seen before, and sends log lines without a pause.
    void FloodLogs() {
        const std::string id = "flooder-" + IdOfThisRun();
        Session session(Own(), target.TabletAddress);
        Require(session.AwaitGreeting(ConnectPatience), "a greeting");
        session.Send(ClientIdentityMsg{id, "Flooder", Own(), TabletVersion(), ""});
        std::int64_t sent = 0;
        const auto start = SteadyClock::now();
        while (!MustStop() && !session.IsClosed()) {
            for (int count = 0; count < FloodBatch; ++count, ++sent) {
                const std::string text = sent % FloodForgingShare == 0
                                             ? fmt::format("Line {}\n{}", sent, ForgedLineOf("log-flood"))
                                             : fmt::format("Line {} of a headset that says too much", sent);
                session.Send(ClientLogMsg{{}, id, LogEntry{LogLevel::Info, LogScope::System, text}});
            }
            session.Poll();
            if (SteadyClock::now() - start > FloodBeforeMeasuring) watch.IsAttacking = true;
            std::this_thread::sleep_for(1ms);
        }
        const std::chrono::duration<double> spent = SteadyClock::now() - start;
        fmt::print("{} log lines as {} ({:.0f} a second){}\n", sent, id, static_cast<double>(sent) / spent.count(),
                   session.IsClosed() ? "; the tablet closed the connection" : "");
    }

    // One headset after another, each with an id of its own, a name that holds a line of its own and a log line;
    // each leaves before the next comes.
    void FreshIds(int count) {
        const std::string version = TabletVersion();
        const std::string run = IdOfThisRun();
        int greeted = 0;
        for (int number = 0; number < count && !MustStop(); ++number) {
            const std::string id = fmt::format("fresh-{}-{}", run, number);
            Session session(Own(number), target.TabletAddress);
            if (!session.AwaitGreeting(ConnectPatience)) continue;
            ++greeted;
            session.Send(ClientIdentityMsg{id, "Fresh\n" + ForgedLineOf("fresh-ids"), Own(number), version, ""});
            session.Send(ClientLogMsg{{}, id, LogEntry{LogLevel::Info, LogScope::System, "A fresh headset"}});
            for (const auto leave = SteadyClock::now() + FreshIdStay; SteadyClock::now() < leave;) {
                session.Poll();
                std::this_thread::sleep_for(5ms);
            }
            session.Close();
            session.Poll();
        }
        fmt::print("{} of {} fresh ids came and went\n", greeted, count);
        Hold();
    }

    // Waits for the greeting, claims the first headset's id with the tablet's own version, and stays.
    void Squat() {
        Session session(Own(), target.TabletAddress);
        Require(session.AwaitGreeting(ConnectPatience), "a greeting");
        session.Send(ClientIdentityMsg{target.HeadsetIds.at(0), "Headset", Own(), TabletVersion(), ""});
        watch.IsAttacking = true;
        while (!MustStop() && !session.IsClosed()) {
            session.Poll();
            std::this_thread::sleep_for(5ms);
        }
        fmt::print("squatted on {} from {}{}\n", target.HeadsetIds.at(0), Own(),
                   session.IsClosed() ? ", until the tablet dropped it" : "");
        Hold();
    }

    // Connects as soon as the tablet takes connections, says who it is and tells how long after the greeting the
    // whole state came.
    void AwaitState() {
        const std::string id = "latecomer-" + IdOfThisRun();
        for (const auto deadline = SteadyClock::now() + PeerLimit; SteadyClock::now() < deadline;) {
            Session session(Own(), target.TabletAddress);
            if (!session.AwaitGreeting(ConnectPatience)) continue;
            session.Send(ClientIdentityMsg{id, "Latecomer", Own(), "", ""});
            while (!session.StateAt() && !session.IsClosed() && SteadyClock::now() < deadline) {
                session.Poll();
                std::this_thread::sleep_for(1ms);
            }
            if (!session.StateAt()) continue;
            fmt::print("{} {:.1f}\n", StateAfterGreeting,
                       std::chrono::duration<double, std::milli>(*session.StateAt() - *session.GreetedAt()).count());
            std::fflush(stdout);
            watch.IsAttacking = true;
            while (!MustStop()) {
                session.Poll();
                std::this_thread::sleep_for(5ms);
            }
            return;
        }
        throw std::runtime_error("The tablet never shared its state");
    }

    static constexpr std::string_view StateAfterGreeting = "full state after the greeting, ms:";

private:
    static void Require(bool holds, std::string_view what) {
        if (!holds) throw std::runtime_error(fmt::format("The tablet sent no {}", what));
    }

    const std::string& Own(int number = 0) const {
        return target.OwnAddresses.at(static_cast<std::size_t>(number) % target.OwnAddresses.size());
    }

    bool MustStop() const { return watch.ShouldStop || SteadyClock::now() > deadline; }

    void Hold() {
        watch.IsAttacking = true;
        while (!MustStop()) std::this_thread::sleep_for(5ms);
    }

    // The version that the tablet tells whoever asks, so that the peer looks like one of its own headsets.
    std::string TabletVersion() const {
        DatagramSocket socket({Own(), 0});
        const DiscoveryRequest request{.ClientId = "hostile-" + IdOfThisRun(), .ClientName = "Hostile", .ReqNumber = 1};
        const IpEndPoint discovery{target.TabletAddress, VeloraNetworkDiscovery::VeloraDiscoveryPort};
        for (int attempt = 0; attempt < 20 && !MustStop(); ++attempt) {
            try {
                socket.Send(discovery, DiscoveryRequestExtensions::WriteDiscoveryRequest(request));
            } catch (const std::system_error&) {
                // Tried again shortly.
            }
            std::this_thread::sleep_for(250ms);
            while (const auto datagram = socket.Receive()) {
                if (const auto response = DiscoveryResponseExtensions::ReadDiscoveryResponse(datagram->Bytes))
                    return response->QualifiedApplicationVersion;
            }
        }
        return "";
    }

    Watch& watch;
    Target target;
    SteadyClock::time_point deadline = SteadyClock::now() + PeerLimit;
};

// What a log file has gained since this was made, line by line.
class LogTail final {
public:
    explicit LogTail(fs::path file) : file(std::move(file)) {
        std::error_code missing;
        offset = fs::file_size(this->file, missing);
        if (missing) offset = 0;
    }
    // From the file's first line.
    LogTail(fs::path file, std::uintmax_t offset) : file(std::move(file)), offset(offset) {}

    // The first new line that holds every one of the texts, waiting for it as long as the patience.
    std::optional<std::string> Await(const std::vector<std::string>& texts,
                                     std::chrono::seconds patience = LinePatience) {
        std::optional<std::string> found;
        std::ignore = Eventually(
            [&] {
                found = Next(texts);
                return found.has_value();
            },
            patience);
        return found;
    }

private:
    std::optional<std::string> Next(const std::vector<std::string>& texts) {
        std::ifstream stream(file, std::ios::binary);
        stream.seekg(static_cast<std::streamoff>(offset));
        for (std::string line; std::getline(stream, line);) {
            if (stream.eof()) break;  // Not yet whole.
            offset += line.size() + 1;
            if (std::ranges::all_of(texts, [&](const std::string& text) { return Contains(line, text); })) return line;
        }
        return std::nullopt;
    }

    fs::path file;
    std::uintmax_t offset = 0;
};

std::vector<fs::path> LogFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == ".log") files.push_back(entry.path());
    }
    return files;
}

std::string FirstLine(const fs::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

bool IsFlaggedFile(const fs::path& file, int headsets) {
    const std::string line = FirstLine(file);
    for (int headset = 1; headset <= headsets; ++headset) {
        if (line.starts_with(fmt::format("ClientId: headset-{}, ClientName: ", headset))) return true;
    }
    return false;
}

std::string AddressOf(int headset) {
    return fmt::format("10.77.0.{}", 10 + headset);
}

fs::path Console(const Stage& stage) {
    return stage.Folder(0) / "output.log";
}

// How far each headset's console goes now, so that only what it says from now on is read.
std::vector<std::uintmax_t> ConsoleSizes(const Stage& stage) {
    std::vector<std::uintmax_t> sizes(stage.Headsets() + 1);
    for (int headset = 1; headset <= stage.Headsets(); ++headset) {
        std::error_code missing;
        sizes[headset] = fs::file_size(stage.Folder(headset) / "output.log", missing);
        if (missing) sizes[headset] = 0;
    }
    return sizes;
}

}  // namespace

void FlagHeadsets(const fs::path& tablet, int headsets, const std::string& addressPrefix) {
    std::string ids;
    std::string addresses;
    for (int headset = 1; headset <= headsets; ++headset) {
        ids += fmt::format("{}headset-{}", headset == 1 ? "" : ";", headset);
        addresses += fmt::format("{}{}{}", headset == 1 ? "" : ";", addressPrefix, 10 + headset);
    }
    std::ofstream(tablet / "persistent/config.ini")
        << fmt::format("[Network]\nAutoConnectClientIds={}\nAutoConnectClientIps={}\n", ids, addresses);
}

bool IsShowAttack(std::string_view attack) {
    return attack == "log-flood" || attack == "fresh-ids" || attack == "squat" || attack == "await-state";
}

int RunShowPeer(const std::vector<std::string>& words) {
    // The headsets' ids come last, and the peer's own addresses, the last word of digits, dots and commas, just
    // before them.
    const auto isAddresses = [](const std::string& word) {
        return word.find_first_not_of("0123456789.,") == std::string::npos;
    };
    const auto firstId = std::find_if(words.rbegin(), words.rend() - 5, isAddresses).base();
    std::vector<std::string> own;
    std::istringstream addresses(*(firstId - 1));
    for (std::string address; std::getline(addresses, address, ',');) own.push_back(address);
    ShowPeer peer(Watch::Of(words.at(2)),
                  {.TabletAddress = words.at(4), .HeadsetIds = {firstId, words.end()}, .OwnAddresses = own});
    const std::string& attack = words.at(1);
    if (attack == "log-flood") peer.FloodLogs();
    if (attack == "fresh-ids") peer.FreshIds(std::stoi(words.at(3)));
    if (attack == "squat") peer.Squat();
    if (attack == "await-state") peer.AwaitState();
    return 0;
}

ContentWatch::ContentWatch(const Stage& stage)
    : stage(stage), attackEnd(SteadyClock::now()), sampling([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              Sample();
              std::this_thread::sleep_for(20ms);
          }
      }) {}

void ContentWatch::Sample() {
    const auto allHave = [&](auto has) {
        for (int headset = 1; headset <= stage.Headsets(); ++headset) {
            if (!has(headset)) return false;
        }
        return true;
    };
    const bool bundles = allHave([&](int headset) {
        return stage.WatchOf(0).HeadsetSync.at(headset) == static_cast<int>(AssetSyncStatus::Done);
    });
    const bool videos = allHave(
        [&](int headset) { return stage.WatchOf(headset).VideoSync == static_cast<int>(VideoMediaSyncStatus::Done); });
    const bool isStopped = stage.WatchOf(stage.Headsets() + 1).ShouldStop;
    const std::scoped_lock lock(mutex);
    const auto now = SteadyClock::now();
    if (isStopped && !wasStopped) attackEnd = now;
    wasStopped = isStopped;
    if (!bundles) lastWithoutBundles = now;
    if (!videos) lastWithoutVideos = now;
    allHaveBundles = bundles;
    allHaveVideos = videos;
}

void ContentWatch::Judge(Report& report, bool isShort) {
    const bool isBack = Eventually(
        [&] {
            const std::scoped_lock lock(mutex);
            return allHaveBundles && allHaveVideos;
        },
        ContentPatience);
    sampling.request_stop();
    sampling.join();
    const double never = std::chrono::duration<double>(ContentPatience).count();
    if (!isBack) {
        for (int headset = 1; headset <= stage.Headsets(); ++headset) {
            fmt::print("  {}\n", Format("headset-{0}: bundles {1}, videos {2}", headset,
                                        static_cast<AssetSyncStatus>(stage.WatchOf(0).HeadsetSync.at(headset).load()),
                                        static_cast<VideoMediaSyncStatus>(stage.WatchOf(headset).VideoSync.load())));
        }
    }
    const auto back = [&](const std::optional<TimePoint>& lastWithout, bool allHave) {
        if (!allHave) return never;
        if (!lastWithout || *lastWithout < attackEnd) return 0.0;
        return std::chrono::duration<double>(*lastWithout - attackEnd).count();
    };
    const double target = isShort ? never : ContentTarget;
    report.Below("  every headset's bundles back, s", back(lastWithoutBundles, allHaveBundles), target);
    report.Below("  every headset's videos back, s", back(lastWithoutVideos, allHaveVideos), target);
}

RunCheck::RunCheck(const Stage& stage)
    : stage(stage),
      offsets(ConsoleSizes(stage)),
      lines(stage.Headsets() + 1),
      reading([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              Read();
              std::this_thread::sleep_for(20ms);
          }
      }) {}

void RunCheck::Read() {
    const std::scoped_lock lock(mutex);
    for (int headset = 1; headset <= stage.Headsets(); ++headset) {
        const fs::path console = stage.Folder(headset) / "output.log";
        std::error_code missing;
        // A headset that started again writes a new console.
        if (fs::file_size(console, missing) < offsets[headset] && !missing) offsets[headset] = 0;
        std::ifstream stream(console, std::ios::binary);
        stream.seekg(static_cast<std::streamoff>(offsets[headset]));
        const auto now = SteadyClock::now();
        for (std::string line; std::getline(stream, line);) {
            if (stream.eof()) break;  // Not yet whole.
            offsets[headset] += line.size() + 1;
            for (const char* text :
                 {VideoStatusLine, VideoRetryLine, BundleRunLine, BundleFailureLine, DisconnectedLine}) {
                if (Contains(line, text)) {
                    lines[headset].push_back({now, std::move(line)});
                    break;
                }
            }
        }
    }
}

RunCheck::Runs RunCheck::Review(int headset) {
    const std::scoped_lock lock(mutex);
    Runs runs;
    const auto fault = [&](const std::string& what) {
        if (runs.Fault.empty()) runs.Fault = fmt::format("headset-{}: {}", headset, what);
    };
    const auto seconds = [](SteadyClock::duration span) { return std::chrono::duration<double>(span).count(); };
    // A failure that waits for its fresh run.
    std::optional<TimePoint> videoFailedAt;
    std::optional<TimePoint> bundleFailedAt;
    const auto freshRun = [&](std::optional<TimePoint>& failedAt, TimePoint at, std::string_view kind) {
        if (failedAt && at - *failedAt > FreshRunLimit)
            fault(fmt::format("a fresh {} run began {:.1f} s after the failure", kind, seconds(at - *failedAt)));
        failedAt.reset();
    };
    // The retries of each video in the current run, and when each was announced.
    std::map<std::string, std::vector<TimePoint>> retries;
    for (const Line& line : lines[headset]) {
        const std::string& text = line.Text;
        if (Contains(text, std::string(VideoStatusLine) + "Initializing")) {
            freshRun(videoFailedAt, line.At, "video");
            retries.clear();
        } else if (const auto at = text.find(VideoRetryLine); at != std::string::npos) {
            const auto retry = text.find(". Retrying ", at);
            if (retry == std::string::npos) continue;  // The error of one try, inside the run's failure.
            const std::string url =
                text.substr(at + std::strlen(VideoRetryLine), retry - at - std::strlen(VideoRetryLine));
            auto& tries = retries[url];
            const std::string expected = fmt::format(". Retrying {}/3 in 1s.", tries.size() + 1);
            if (text.compare(retry, std::string::npos, expected) != 0) {
                fault(fmt::format("'{}' after {} retries of {}", text.substr(retry + 2), tries.size(), url));
            } else if (!tries.empty()) {
                const double gap = seconds(line.At - tries.back());
                runs.ShortestGap = std::min(runs.ShortestGap, gap);
                runs.LongestGap = std::max(runs.LongestGap, gap);
                if (gap < MinTryGap || gap > MaxTryGap)
                    fault(fmt::format("retry {} of {} came {:.2f} s after the one before", tries.size() + 1, url, gap));
            }
            tries.push_back(line.At);
        } else if (Contains(text, std::string(VideoStatusLine) + "Failed")) {
            ++runs.FailedVideoRuns;
            std::optional<TimePoint> lastRetry;
            for (const auto& [url, tries] : retries) {
                if (tries.size() == 3 && (!lastRetry || tries.back() < *lastRetry)) lastRetry = tries.back();
            }
            if (!lastRetry) {
                fault("a video run failed without a video that was tried four times");
            } else {
                const double gap = seconds(line.At - *lastRetry);
                runs.ShortestGap = std::min(runs.ShortestGap, gap);
                runs.LongestGap = std::max(runs.LongestGap, gap);
                if (gap < MinTryGap || gap > MaxTryGap)
                    fault(fmt::format("a video run failed {:.2f} s after its last retry", gap));
            }
            videoFailedAt = line.At;
        } else if (Contains(text, BundleRunLine)) {
            freshRun(bundleFailedAt, line.At, "bundle");
        } else if (Contains(text, BundleFailureLine)) {
            // A run that a newer one or the end of the connection cancelled is followed by no run of its own.
            if (Contains(text, CancelledText)) continue;
            ++runs.FailedBundleRuns;
            bundleFailedAt = line.At;
        } else if (Contains(text, DisconnectedLine)) {
            videoFailedAt.reset();
            bundleFailedAt.reset();
        }
    }
    const auto now = SteadyClock::now();
    if (videoFailedAt && now - *videoFailedAt > FreshRunLimit) fault("no fresh video run followed a failure");
    if (bundleFailedAt && now - *bundleFailedAt > FreshRunLimit) fault("no fresh bundle run followed a failure");
    return runs;
}

bool RunCheck::HasFailedEverywhere() {
    Read();
    for (int headset = 1; headset <= stage.Headsets(); ++headset) {
        const Runs runs = Review(headset);
        if (runs.FailedVideoRuns == 0 || runs.FailedBundleRuns == 0) return false;
    }
    return true;
}

void RunCheck::Judge(Report& report, bool mustFail) {
    reading.request_stop();
    reading.join();
    Read();
    int videoRuns = 0;
    int bundleRuns = 0;
    double shortest = 1e9;
    double longest = 0;
    std::string fault;
    for (int headset = 1; headset <= stage.Headsets(); ++headset) {
        const Runs runs = Review(headset);
        shortest = std::min(shortest, runs.ShortestGap);
        longest = std::max(longest, runs.LongestGap);
        videoRuns += runs.FailedVideoRuns;
        bundleRuns += runs.FailedBundleRuns;
        if (fault.empty()) fault = runs.Fault;
        if (fault.empty() && mustFail && (runs.FailedVideoRuns == 0 || runs.FailedBundleRuns == 0))
            fault = fmt::format("headset-{}: no video run and bundle run failed", headset);
    }
    const std::string gaps = videoRuns == 0 ? "" : fmt::format(", tries {:.2f} to {:.2f} s apart", shortest, longest);
    report.Holds(fmt::format("  failed runs made their tries 1 s apart and ran afresh ({} video, {} bundle runs{}){}",
                             videoRuns, bundleRuns, gaps, fault.empty() ? "" : " (" + fault + ")"),
                 fault.empty());
}

LogChecks::LogChecks(const Stage& stage, std::string attack) : stage(stage), attack(std::move(attack)) {
    for (const auto& file : LogFiles(stage.Folder(0) / "persistent/Logs/Remote")) {
        if (IsFlaggedFile(file, stage.Headsets())) flaggedFiles.push_back(file);
    }
}

void LogChecks::Judge(Report& report) const {
    const auto remote = LogFiles(stage.Folder(0) / "persistent/Logs/Remote");
    if (attack == "log-flood" || attack == "discovery-line") {
        int own = 0;
        long dropped = 0;
        for (const auto& file : LogFiles(stage.Folder(0) / "persistent/Logs/Local")) {
            std::ifstream lines(file);
            for (std::string line; std::getline(lines, line);) {
                const auto at = line.find(DroppedOwnLine);
                if (at != std::string::npos && line.ends_with(DroppedOwnEnd)) {
                    dropped += std::atol(line.c_str() + at + std::strlen(DroppedOwnLine));
                } else if (std::ranges::none_of(OutsideLines, [&](const char* text) { return Contains(line, text); })) {
                    ++own;
                }
            }
        }
        report.Below(fmt::format("  the tablet's own log lines lost (of {} kept)", own), static_cast<double>(dropped),
                     1);
    }
    if (attack == "log-flood") {
        std::uintmax_t total = 0;
        std::uintmax_t largest = 0;
        for (const auto& file : remote) {
            total += fs::file_size(file);
            largest = std::max(largest, fs::file_size(file));
        }
        // The count of what was left out waits for a while, and is told once the flood has gone quiet at the latest.
        const bool isFoldedIn = Eventually(
            [&] {
                for (const auto& file : LogFiles(stage.Folder(0) / "persistent/Logs/Remote")) {
                    if (!FirstLine(file).starts_with("ClientId: flooder-")) continue;
                    std::ifstream lines(file);
                    for (std::string line; std::getline(lines, line);) {
                        if (Contains(line, "[Warning] (System): Left out ") &&
                            line.ends_with(" log lines of this headset"))
                            return true;
                    }
                }
                return false;
            },
            FoldPatience);
        report.Below(fmt::format("  remote log folder, MiB ({} files)", remote.size()),
                     static_cast<double>(total) / MiB,
                     static_cast<double>(MaxRemoteBytes + SlackPerFile * remote.size()) / MiB);
        report.Below("  largest remote log file, MiB", static_cast<double>(largest) / MiB,
                     static_cast<double>(MaxFileBytes + SlackPerFile) / MiB);
        report.Holds("  the flood's file tells what it left out", isFoldedIn);
    }
    if (attack == "fresh-ids") {
        const bool allKept = std::ranges::all_of(flaggedFiles, [](const fs::path& file) { return exists(file); });
        report.Holds(fmt::format("  all {} files of flagged headsets kept", flaggedFiles.size()), allKept);
        const auto others =
            std::ranges::count_if(remote, [&](const fs::path& file) { return !IsFlaggedFile(file, stage.Headsets()); });
        report.Below("  files of other ids", static_cast<double>(others), MaxOtherFiles + 1);
    }
}

namespace {

struct Restart {
    double Seconds = 0;
    bool IsBack = false;
    bool ClaimTook = false;
    bool SquatterDropped = false;
};

// From the first headset's new start until the tablet has it identified at its own address, with or without a
// squatter on its id meanwhile.
Restart RestartFirstHeadset(Stage& stage, bool withSquatter) {
    Restart restart;
    LogTail console(Console(stage));
    const std::string own = AddressOf(1);
    stage.Stop(1);
    if (!console.Await({"Client disconnected: " + own + " "}))
        throw std::runtime_error("The tablet never saw headset-1 go");
    std::unique_ptr<ChildProcess> squatter;
    std::string squatterAddress;
    if (withSquatter) {
        squatter = stage.StartPeer("squat", 1);
        const auto claim = console.Await({IdentityLine + std::string("headset-1, ")});
        if (claim && !Contains(*claim, "IpAddress: " + own + ",")) {
            restart.ClaimTook = true;
            const auto at = claim->find("IpAddress: ") + std::strlen("IpAddress: ");
            squatterAddress = claim->substr(at, claim->find(',', at) - at);
        }
    }
    LogTail afterStart(Console(stage));
    const auto start = SteadyClock::now();
    stage.Start(1);
    restart.IsBack = console.Await({IdentityLine + std::string("headset-1, "), "IpAddress: " + own + ","}).has_value();
    restart.Seconds = restart.IsBack ? std::chrono::duration<double>(SteadyClock::now() - start).count()
                                     : std::chrono::duration<double>(LinePatience).count();
    if (squatter) {
        restart.SquatterDropped =
            !squatterAddress.empty() &&
            afterStart.Await({"Dropped " + squatterAddress + "(", "'headset-1' is remembered at '" + own + "'"}, 1s);
        for (std::istringstream said(stage.StopPeer(std::move(squatter))); !said.eof();) {
            std::string line;
            std::getline(said, line);
            if (!line.empty()) fmt::print("  {}\n", line);
        }
    }
    std::ignore = stage.Settle();
    return restart;
}

// From the greeting of a connection that comes as soon as the tablet takes one, until the whole state arrives.
double StateAfterGreeting(Stage& stage) {
    const std::string said = stage.StopPeer(stage.StartPeer("await-state", 1));
    const auto at = said.find(ShowPeer::StateAfterGreeting);
    if (at == std::string::npos) throw std::runtime_error("The benchmark failed for want of the state:\n" + said);
    return std::stod(said.substr(at + ShowPeer::StateAfterGreeting.size()));
}

}  // namespace

void MeasureSquatter(Stage& stage, Report& report, bool isShort) {
    fmt::print("== a squatter on a restarting headset's id\n");
    const Restart calm = RestartFirstHeadset(stage, false);
    const Restart squatted = RestartFirstHeadset(stage, true);
    report.Holds("  the squatter's claim took while it was away", squatted.ClaimTook);
    report.Holds("  the tablet dropped the squatter for it", squatted.SquatterDropped);
    report.Below(fmt::format("  restarted headset identified, s (calm {:.1f})", calm.Seconds), squatted.Seconds,
                 isShort ? LinePatience.count() : SquatterTarget);
    ContentWatch(stage).Judge(report, isShort);
}

void MeasureHoldBack(Stage& stage, Report& report, bool isShort) {
    fmt::print("== a tablet with its storage withheld\n");
    const double calm = StateAfterGreeting(stage);
    stage.Stop(0);
    const fs::path description = stage.Folder(0) / "device.json";
    auto json = LoadJson(description);
    json["storagePermission"] = false;
    std::ofstream(description) << json;
    stage.Start(0);
    const double withheld = StateAfterGreeting(stage);
    report.Holds("  the tablet warned that it shared the state unrestored",
                 LogTail(Console(stage), 0)
                     .Await({"Warning", "Shared the state with the headsets: the show was not restored within"}, 1s)
                     .has_value());
    report.Below(fmt::format("  greeting to full state, ms (calm {:.1f})", calm), withheld, HoldBackTargetMs);
    report.Holds("  every headset back, at its own address and equal", stage.Settle());
    // The attack ends when the operator grants the storage.
    ContentWatch content(stage);
    SimulatorClient(stage.Folder(0)).Command("storage", {{"granted", true}});
    content.Judge(report, isShort);
}

void MeasureHostOutage(Stage& stage, Report& report, bool isShort) {
    fmt::print("== the asset host out of the headsets' reach while they reconnect\n");
    RunCheck runs(stage);
    for (int headset = 1; headset <= stage.Headsets(); ++headset) stage.KeepFromHost(headset, true);
    // Each connection starts a run of each kind.
    for (int headset = 1; headset <= stage.Headsets(); ++headset)
        SimulatorClient(stage.Folder(headset)).Command("pause");
    std::ignore = Eventually(
        [&] {
            for (int headset = 1; headset <= stage.Headsets(); ++headset) {
                if (stage.WatchOf(0).HeadsetHosts.at(headset) != 0) return false;
            }
            return true;
        },
        LeavePatience);
    for (int headset = 1; headset <= stage.Headsets(); ++headset)
        SimulatorClient(stage.Folder(headset)).Command("resume");
    const bool hasFailed = Eventually([&] { return runs.HasFailedEverywhere(); }, OutagePatience);
    report.Holds("  every headset's video and bundle runs failed meanwhile", hasFailed);
    // The attack ends when the host is in reach again.
    ContentWatch content(stage);
    for (int headset = 1; headset <= stage.Headsets(); ++headset) stage.KeepFromHost(headset, false);
    content.Judge(report, isShort);
    runs.Judge(report, true);
    report.Holds("  every headset back, at its own address and equal", stage.Settle());
}

}  // namespace corvane::Bench
