// Hostile and faulty devices on the show's network: bench-hostile [--short]. One tablet and eight headsets, each in a
// network namespace of its own, and a hostile peer in another, which attacks in turn: slow HTTP clients from few and
// from many addresses, a slow reader, connections that close at once, a flood of discovery requests from strangers,
// idle connections, claims of the headsets' ids, and rounds of bad messages. For
// each attack the benchmark measures, beside the same figures without one: how long a headset's catalogue takes, how
// soon a change reaches the last headset, whether every headset stays connected under its own address and agrees with
// the tablet, how soon a paused headset is back, and what the tablet holds after the attack; at the end, whether any
// line in the tablet's logs was forged. The short run, with fewer of everything and two headsets, is also a test.
// Attacks on the show itself follow: a headset that floods the tablet's logs, fresh ids in a row, headsets that
// reconnect while the asset host is out of their reach, a squatter on a restarting headset's id and a tablet without
// its storage; after each attack, how soon every headset has its content, and whether each run that failed made its
// tries and ran afresh.
#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "core/network/network_constants.h"
#include "driver/simulator_client.h"
#include "driver/waiting.h"
#include "engine/io/files.h"
#include "hostile/catalogue_fetcher.h"
#include "hostile/devices.h"
#include "hostile/flood_attacks.h"
#include "hostile/hostile_peer.h"
#include "hostile/identity_waves.h"
#include "hostile/show_attacks.h"
#include "hostile/unread_answers.h"
#include "show/show.h"
#include "show/usage.h"
#include "soak/lan.h"
#include "support/bench.h"

namespace corvane::Bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double FrameMs = Engine::FramePeriod.count() * 1000;
constexpr auto TabletAddress = "10.77.0.1";
constexpr auto ChangePatience = 5s;
constexpr auto PauseLength = 3s;
constexpr auto ComebackPatience = 20s;
constexpr auto SettlePatience = 25s;
// Until all have loaded their vehicle, and the tablet has preloaded its own.
constexpr auto WarmUp = 10s;
constexpr int Markers = 300;
// The hostile peer's own addresses, beside the one that its host has. An attack uses the first few of them, as many
// as it says; devices that identify themselves take all of them.
constexpr int FirstPeerAddress = 40;
constexpr int PeerAddresses = 214;
constexpr int UsualPeerAddresses = 30;

struct Scale {
    int Headsets;
    int HttpClients;
    int HttpClientsFromFew;
    int HttpClientsFromMany;
    int Datagrams;
    int IdleConnections;
    int Rounds;
    int Fetches;
    int Changes;
    bool IsShort;
    int UnreadAnswerAddresses;
    int IdentifyingDevices;
};

constexpr Scale FullScale{8, 1000, 1200, 2000, 10'000, 300, 20, 40, 100, false, 40, 1000};
constexpr Scale ShortScale{2, 100, 120, 200, 1000, 30, 2, 10, 20, true, 10, 100};
// The tablet runs with as many open files as a session often gives a process, and cannot raise them.
constexpr auto TabletFileLimit = "--nofile=1024:1024";
constexpr auto UnreadAnswers = "unread-identified";

struct Attack {
    std::string Name;  // Also what its forged lines say.
    std::string Title;
    int Count;
    bool CarriesText = true;
    int Addresses = UsualPeerAddresses;
};

struct Figures {
    double FetchMs = 0;
    double LatencyMs = 0;
    double ComebackSeconds = 0;
    // Every headset stayed connected under its own address, and all agreed with the tablet afterwards; or what was
    // wrong when they did not.
    std::string Lapse;
    std::string Disagreement;
    Usage Before;
    Usage After;
};

std::string ClientId(int headset) {
    return fmt::format("headset-{}", headset);
}

int HostNumber(int headset) {
    return 10 + headset;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

void RaiseFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// How many lines of the file start with the text, or hold it anywhere.
int CountLines(const fs::path& file, std::string_view text, bool anywhere) {
    std::ifstream lines(file);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += anywhere ? line.find(text) != std::string::npos : line.starts_with(text);
    }
    return count;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// Device 0 is the tablet, 1 to N the headsets, and N + 1 the hostile peer's host.
class Hostile final : public Stage {
public:
    explicit Hostile(const Scale& scale)
        : scale(scale), headsets(scale.Headsets), show(headsets), lan(show.Folder(), headsets + 1) {
        for (int device = 0; device <= headsets; ++device) {
            // Without an address of its own, a device uses the network that it finds.
            auto description = LoadJson(Folder(device) / "device.json");
            for (const auto* field : {"address", "broadcast"}) description.erase(field);
            std::ofstream(Folder(device) / "device.json") << description;
            watches.push_back(&Watch::Of(Folder(device)));
        }
        create_directories(PeerFolder());
        peerWatch = &Watch::Of(PeerFolder());
        for (int number = FirstPeerAddress; number < FirstPeerAddress + PeerAddresses; ++number) {
            peerAddresses += (peerAddresses.empty() ? "" : ",") + fmt::format("10.77.0.{}", number);
        }
        ChildProcess addresses(lan.On(headsets + 1, {"sh", "-ec",
                                                     "for address in $(echo \"$0\" | tr , ' '); do "
                                                     "ip address add \"$address/24\" dev wlan; done",
                                                     peerAddresses}),
                               PeerFolder() / "addresses.log");
        Require(addresses.WaitForExit() == 0, "the hostile peer's addresses:\n" + addresses.Output());

        FlagHeadsets(Folder(0), headsets, "10.77.0.");
        processes.resize(headsets + 1);
        for (int device = 0; device <= headsets; ++device) Start(device);
        Require(Eventually([&] { return AnyHasEnded() || AllAgree(); }, 5min) && !AnyHasEnded(),
                "all headsets at the start");
        FindHostedFiles();
        std::this_thread::sleep_for(WarmUp);
    }

    int Run() {
        const std::vector<Attack> attacks{
            {"slow-http", fmt::format("{} slow HTTP clients", scale.HttpClients), scale.HttpClients},
            {"slow-20", fmt::format("{} slow HTTP clients from 20 addresses", scale.HttpClientsFromFew),
             scale.HttpClientsFromFew, true, 20},
            {"slow-200", fmt::format("{} slow HTTP clients from 200 addresses", scale.HttpClientsFromMany),
             scale.HttpClientsFromMany, true, 200},
            {"slow-reader", "a slow reader of the largest bundle", 1, false, 1},
            {"connect-close", "connections closed at once from 50 addresses, as fast as they come", 0, false, 50},
            {"discovery", fmt::format("{} discovery requests from strangers", scale.Datagrams), scale.Datagrams},
            {"idle", fmt::format("{} idle connections", scale.IdleConnections), scale.IdleConnections, false},
            {"claim", fmt::format("a claim of each of the {} headsets' ids", headsets), headsets},
            {"bad-messages", fmt::format("{} rounds of bad messages of every id", scale.Rounds), scale.Rounds},
            {"log-flood", "a headset that sends log lines as fast as it can", 1},
            {"fresh-ids", "25 fresh ids in a row", 25},
            {UnreadAnswers,
             fmt::format("{} connections that do not read from each of {} identified addresses",
                         UnreadAnswersPerAddress, scale.UnreadAnswerAddresses),
             scale.UnreadAnswerAddresses, false, scale.UnreadAnswerAddresses},
            {"discovery-line", "discovery requests that name a connected headset, from one address", 1, false, 1},
        };
        // A short run, on a build that may be slow, judges the times generously and the memory not at all: a sanitizer
        // holds back what is freed. Lines on the console are counted, but judged only in a full run.
        Report report;
        Report unjudged;
        Report& judged = scale.IsShort ? unjudged : report;

        SendQueueWatch calmQueues(*processes[0]);
        LineLateness lateness(*this);
        const Figures calm = Measure(nullptr);
        const SendQueueWatch::Peaks calmPeaks = calmQueues.Stop();
        fmt::print(
            "calm: catalogue GET p99 {:.1f} ms, request to last store p99 {:.1f} ms, paused headset back in "
            "{:.1f} s; tablet {:.1f} MiB, {} threads, {} open files\n",
            calm.FetchMs, calm.LatencyMs, calm.ComebackSeconds, calm.Before.MemoryMiB, calm.Before.Threads,
            calm.Before.OpenFiles);
        for (const Attack& attack : attacks) {
            fmt::print("== {}\n", attack.Title);
            std::fflush(stdout);
            const LogChecks logChecks(*this, attack.Name);
            ContentWatch content(*this);
            RunCheck runs(*this);
            std::optional<SendQueueWatch> queues;
            if (attack.Name == UnreadAnswers) queues.emplace(*processes[0]);
            const Figures figures = Measure(&attack);
            if (queues) SendQueueWatch::Judge(report, calmPeaks, queues->Stop(), scale.IsShort);
            report.Below(fmt::format("  catalogue GET p99, ms (calm {:.1f})", calm.FetchMs), figures.FetchMs,
                         scale.IsShort ? FetchPatience.count() : 1000);
            report.Below(fmt::format("  request to last store p99, ms (calm {:.1f})", calm.LatencyMs),
                         figures.LatencyMs, calm.LatencyMs + (scale.IsShort ? 1000 : FrameMs));
            report.Below(fmt::format("  paused headset back, s (calm {:.1f})", calm.ComebackSeconds),
                         figures.ComebackSeconds, scale.IsShort ? ComebackPatience.count() : 5);
            report.Holds("  every headset stayed, at its own address" + figures.Lapse, figures.Lapse.empty());
            report.Holds("  all equal to the tablet afterwards" + figures.Disagreement, figures.Disagreement.empty());
            judged.Below(fmt::format("  tablet: MiB more than {:.1f}", figures.Before.MemoryMiB),
                         figures.After.MemoryMiB - figures.Before.MemoryMiB, 16);
            report.Below(fmt::format("  tablet: threads more than {}", figures.Before.Threads),
                         figures.After.Threads - figures.Before.Threads, 1);
            report.Below(fmt::format("  tablet: open files more than {}", figures.Before.OpenFiles),
                         figures.After.OpenFiles - figures.Before.OpenFiles, 1);
            logChecks.Judge(report);
            content.Judge(report, scale.IsShort);
            runs.Judge(report, false);
            std::fflush(stdout);
        }
        MeasureDiscoveryFloods(*this, report, scale.IsShort);
        MeasureUnfinishedPackets(*this, report, scale.IsShort);
        MeasureHostOutage(*this, report, scale.IsShort);
        MeasureSquatter(*this, report, scale.IsShort);
        MeasureHoldBack(*this, report, scale.IsShort);
        MeasureIdentityWaves(
            *this, report, scale.IdentifyingDevices, calm.Before, [&] { return Settled(); },
            [&] { return Usage::Of(*processes[0]); }, scale.IsShort);
        lateness.Judge(report, scale.IsShort);

        for (const auto& process : processes) process->Signal(SIGTERM);
        report.Holds("every device ends cleanly",
                     std::ranges::all_of(processes, [](const auto& process) { return process->WaitForExit() == 0; }) &&
                         !hasEndedBadly);
        fmt::print("== forged lines in the tablet's logs\n");
        for (const Attack& attack : attacks) {
            if (!attack.CarriesText) continue;
            const Forgeries forged = ForgedLines(attack);
            report.Below(fmt::format("  by {}, in files", attack.Title), forged.InFiles, 1);
            judged.Below(fmt::format("  by {}, on the console", attack.Title), forged.OnConsole, 1);
        }
        if (scale.IsShort)
            fmt::print("(a short run judges neither memory nor the console, and times only generously)\n");
        return report.ExitStatus();
    }

private:
    fs::path Folder(int device) const override { return device == 0 ? show.Control() : show.Headset(device); }
    fs::path PeerFolder() const { return show.Folder() / "hostile"; }

    static void Require(bool holds, const std::string& what) {
        if (!holds) throw std::runtime_error("The benchmark failed for want of " + what);
    }

    bool AnyHasEnded() { return !std::ranges::all_of(processes, &ChildProcess::IsRunning); }

    bool IsWell(int headset) const {
        return watches[0]->HeadsetHosts.at(headset) == HostNumber(headset) && watches[headset]->StateHash != 0;
    }

    // Says where a headset is that is not well.
    std::string Standing(int headset) const {
        const int host = watches[0]->HeadsetHosts.at(headset);
        if (host == 0) return fmt::format("{}: gone for the tablet", ClientId(headset));
        if (host != HostNumber(headset))
            return fmt::format("{}: at 10.77.0.{} for the tablet", ClientId(headset), host);
        if (watches[headset]->StateHash == 0) return fmt::format("{}: not connected", ClientId(headset));
        return fmt::format("{}: differs from the tablet", ClientId(headset));
    }

    bool AllAgree() const {
        const std::size_t hash = watches[0]->StateHash;
        for (int headset = 1; headset <= headsets; ++headset) {
            if (!IsWell(headset) || watches[headset]->StateHash != hash) return false;
        }
        return true;
    }

    // The catalogue that a headset asks for first, and the largest file and bundle for those who would rather not
    // read them.
    void FindHostedFiles() {
        const auto hosted = Folder(0) / "persistent/CorvaneAssets";
        std::uintmax_t largest = 0, largestBundle = 0;
        for (const auto& file : FilesBelow(hosted)) {
            const std::string name = file.lexically_relative(hosted);
            if (name.ends_with(".json") && name.find("catalog") != std::string::npos) cataloguePath = name;
            if (file_size(file) > largest) largest = file_size(file), largePath = name;
            if (name.ends_with(".bundle") && file_size(file) > largestBundle)
                largestBundle = file_size(file), largestBundlePath = name;
        }
        Require(!cataloguePath.empty() && !largestBundlePath.empty(), "a catalogue and bundles on the asset host");
    }

    std::unique_ptr<ChildProcess> StartPeer(const Attack& attack) {
        peerWatch->IsAttacking = false;
        peerWatch->ShouldStop = false;
        std::string addresses;
        for (int number = FirstPeerAddress; number < FirstPeerAddress + attack.Addresses; ++number)
            addresses += (addresses.empty() ? "" : ",") + fmt::format("10.77.0.{}", number);
        std::vector<std::string> commandLine{
            Show::ThisProgram(), "--peer",      attack.Name, PeerFolder(),      std::to_string(attack.Count),
            TabletAddress,       cataloguePath, largePath,   largestBundlePath, addresses};
        for (int headset = 1; headset <= headsets; ++headset) commandLine.push_back(ClientId(headset));
        auto peer =
            std::make_unique<ChildProcess>(lan.On(headsets + 1, commandLine), PeerFolder() / (attack.Name + ".log"));
        Require(Eventually([&] { return peerWatch->IsAttacking || !peer->IsRunning(); }, 2min) && peer->IsRunning(),
                "a hostile peer that attacks:\n" + peer->Output());
        return peer;
    }

    Figures Measure(const Attack* attack) {
        Figures figures;
        figures.Before = Settled();
        const int listed = watches[0]->ListedHeadsets;
        // What an earlier attack has left behind shows again.
        const std::string earlier = AllAgree() ? "" : ", as before";
        auto peer = attack ? StartPeer(*attack) : nullptr;
        std::jthread sampling([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (int headset = 1; headset <= headsets; ++headset) {
                    if ((headset != 1 || !isPausing) && !IsWell(headset) && figures.Lapse.empty())
                        figures.Lapse = " (" + Standing(headset) + earlier + ")";
                }
                std::this_thread::sleep_for(20ms);
            }
        });

        ChildProcess fetcher(lan.On(headsets, {Show::ThisProgram(), "--fetch", TabletAddress, cataloguePath,
                                               std::to_string(scale.Fetches)}),
                             Folder(headsets) / "fetches.log");
        figures.LatencyMs = Latency();
        figures.ComebackSeconds = Comeback();
        Require(fetcher.WaitForExit() == 0, "catalogue fetches");
        std::vector<double> fetches;
        std::istringstream lines(fetcher.Output());
        for (double milliseconds = 0; lines >> milliseconds;) fetches.push_back(milliseconds);
        Require(std::ssize(fetches) == scale.Fetches, "every catalogue fetch");
        figures.FetchMs = Percentile(fetches, 0.99);

        if (peer) {
            peerWatch->ShouldStop = true;
            Require(peer->WaitForExit() == 0, "a hostile peer that ends well:\n" + peer->Output());
            std::istringstream said(peer->Output());
            for (std::string line; std::getline(said, line);) fmt::print("  {}\n", line);
        }
        sampling.request_stop();
        sampling.join();
        Require(!AnyHasEnded(), "devices that live through it");
        if (!Eventually([&] { return AllAgree(); }, SettlePatience)) {
            std::vector<int> unwell;
            for (int headset = 1; headset <= headsets; ++headset) {
                if (!IsWell(headset) || watches[headset]->StateHash != watches[0]->StateHash) unwell.push_back(headset);
            }
            figures.Disagreement = " (" + Standing(unwell.at(0)) + earlier +
                                   (unwell.size() > 1 ? fmt::format(", and {} more", unwell.size() - 1) : "") + ")";
            Heal(unwell);
        }
        // Strangers leave the list some seconds after their last request.
        std::ignore = Eventually([&] { return watches[0]->ListedHeadsets <= listed; }, SettlePatience);
        figures.After = Settled();
        return figures;
    }

    // A headset that comes back after a pause is itself again for the tablet, so that the next attack starts afresh.
    void Heal(const std::vector<int>& unwell) {
        for (const int headset : unwell) SimulatorClient(Folder(headset)).Command("pause");
        std::this_thread::sleep_for(1s);
        for (const int headset : unwell) SimulatorClient(Folder(headset)).Command("resume");
        const bool isHealed = Eventually([&] { return AllAgree(); }, SettlePatience);
        std::string names;
        for (const int headset : unwell) names += " " + ClientId(headset);
        fmt::print("  {} by a pause:{}\n", isHealed ? "healed" : "not healed", names);
    }

    // The 99th percentile of the time from the tablet's request of a change until the last headset has it.
    double Latency() {
        std::vector<double> milliseconds;
        for (int count = 0; count < scale.Changes; ++count) {
            const int marker = lastMarker = lastMarker % Markers + 1;
            watches[0]->WantedMarker = marker;
            const bool arrived = Eventually(
                [&] {
                    return std::all_of(watches.begin() + 1, watches.end(),
                                       [&](const Watch* watch) { return watch->Marker == marker; });
                },
                ChangePatience);
            double last = 0;
            for (int headset = 1; headset <= headsets; ++headset)
                last = std::max<double>(last, watches[headset]->MarkedAt);
            if (!arrived) {
                // The rest would not arrive either, and took as long.
                milliseconds.resize(scale.Changes, std::chrono::duration<double, std::milli>(ChangePatience).count());
                break;
            }
            milliseconds.push_back((last - watches[0]->RequestedAt) * 1000);
        }
        return Percentile(milliseconds, 0.99);
    }

    // From the end of a pause of the first headset until it is connected again and agrees with the tablet.
    double Comeback() {
        const SimulatorClient simulator(Folder(1));
        isPausing = true;
        simulator.Command("pause");
        const auto resumption = std::chrono::steady_clock::now() + PauseLength;
        Require(Eventually([&] { return watches[0]->HeadsetHosts[1] != HostNumber(1); }, PauseLength + 15s),
                "a paused headset that leaves");
        std::this_thread::sleep_until(resumption);
        simulator.Command("resume");
        const auto start = std::chrono::steady_clock::now();
        const bool isBack =
            Eventually([&] { return IsWell(1) && watches[1]->StateHash == watches[0]->StateHash; }, ComebackPatience);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        isPausing = false;
        return isBack ? spent.count() : std::chrono::duration<double>(ComebackPatience).count();
    }

    // The tablet's usage once it has handed back the allocator's free memory. Threads and open files are the fewest of
    // a few looks, since workers and requests come and go.
    Usage Settled() {
        const int wanted = ++watches[0]->WantedTrims;
        Require(Eventually([&] { return watches[0]->Trims == wanted; }), "a tablet that trims its heap");
        Usage least = Usage::Of(*processes[0]);
        for (int look = 1; look < 5; ++look) {
            std::this_thread::sleep_for(200ms);
            const Usage now = Usage::Of(*processes[0]);
            least.Threads = std::min(least.Threads, now.Threads);
            least.OpenFiles = std::min(least.OpenFiles, now.OpenFiles);
        }
        return least;
    }

    // Lines of the tablet's logs that an attack wrote, and a claim's reports in a headset's log.
    struct Forgeries {
        int InFiles = 0;
        int OnConsole = 0;
    };

    Forgeries ForgedLines(const Attack& attack) const {
        const std::string forged = ForgedLine(attack.Name);
        Forgeries found;
        // The consoles of earlier runs of the tablet, too.
        for (const auto& file : FilesBelow(Folder(0))) {
            const std::string name = file.filename();
            if (file.parent_path() == Folder(0) && name.starts_with("output"))
                found.OnConsole += CountLines(file, forged, false);
        }
        for (const auto& file : FilesBelow(Folder(0) / "persistent/Logs")) {
            found.InFiles += CountLines(file, forged, false);
            if (attack.Name == "claim" && file.parent_path().filename() == "Remote")
                found.InFiles += CountLines(file, ClaimedEntryText(), true);
        }
        return found;
    }

    int Headsets() const override { return headsets; }
    Watch& WatchOf(int device) const override { return device <= headsets ? *watches.at(device) : *peerWatch; }

    void Stop(int device) override {
        processes.at(device)->Signal(SIGTERM);
        hasEndedBadly |= processes.at(device)->WaitForExit() != 0;
        // What it said so far stays, for the count of forged lines.
        fs::rename(Folder(device) / "output.log", Folder(device) / fmt::format("output-{}.log", ++restarts));
    }

    void Start(int device) override {
        const std::string role = device == 0 ? "--tablet" : "--headset";
        std::vector<std::string> commandLine{Show::ThisProgram(), role, Folder(device)};
        if (device == 0) commandLine.insert(commandLine.begin(), {"prlimit", TabletFileLimit, "--"});
        processes.at(device) = Show::Start(Folder(device), device == 0 ? commandLine : lan.On(device, commandLine));
    }

    std::unique_ptr<ChildProcess> StartPeer(const std::string& attack, int count) override {
        return StartPeer(
            Attack{attack, attack, count, true, IsIdentityAttack(attack) ? PeerAddresses : UsualPeerAddresses});
    }

    std::unique_ptr<ChildProcess> StartPeer(const std::string& attack, int count, int addresses) override {
        return StartPeer(Attack{attack, attack, count, false, addresses});
    }

    void OnPeerHost(const std::string& script) override {
        ChildProcess shell(lan.On(headsets + 1, {"sh", "-ec", script}), PeerFolder() / "script.log");
        Require(shell.WaitForExit() == 0, "a script on the hostile peer's host:\n" + shell.Output());
    }

    Usage TabletUsage() override { return Settled(); }

    std::string StopPeer(std::unique_ptr<ChildProcess> peer) override {
        peerWatch->ShouldStop = true;
        Require(peer->WaitForExit() == 0, "a hostile peer that ends well:\n" + peer->Output());
        return peer->Output();
    }

    bool Settle() override {
        return Eventually([&] { return AllAgree(); }, SettlePatience);
    }

    // Within the headset's own namespace, so that nothing else is touched.
    void KeepFromHost(int headset, bool isKept) override {
        const std::string rules =
            isKept ? fmt::format(
                         "add table ip outage; add chain ip outage output {{ type filter hook output priority "
                         "0; }}; add rule ip outage output ip daddr {} tcp dport {} reject with tcp reset",
                         TabletAddress, NetworkConstants::AssetHostPort)
                   : "delete table ip outage";
        ChildProcess nft(lan.On(headset, {"nft", rules}), PeerFolder() / "outage.log");
        Require(nft.WaitForExit() == 0, "a rule of the headset's own firewall:\n" + nft.Output());
    }

    Scale scale;
    int headsets;
    Show show;
    Lan lan;
    std::vector<Watch*> watches;
    Watch* peerWatch = nullptr;
    std::vector<std::unique_ptr<ChildProcess>> processes;
    std::string cataloguePath;
    std::string largePath;
    std::string largestBundlePath;
    std::string peerAddresses;  // Separated by commas.
    std::atomic<bool> isPausing = false;
    int lastMarker = 0;
    int restarts = 0;
    bool hasEndedBadly = false;
};

int RunPeer(const std::vector<std::string>& words) {
    RaiseFileLimit();
    const std::string& attack = words.at(1);
    const int count = std::stoi(words.at(3));
    HostilePeer peer(Watch::Of(words.at(2)),
                     {.TabletAddress = words.at(4),
                      .CataloguePath = words.at(5),
                      .LargePath = words.at(6),
                      .LargestBundlePath = words.at(7),
                      .HeadsetIds = {words.begin() + 9, words.end()},
                      .OwnAddresses = Split(words.at(8), ',')},
                     PeerLimit);
    const std::map<std::string, std::function<void()>> attacks{
        {"slow-http", [&] { peer.SlowHttpClients(count, attack); }},
        {"slow-20", [&] { peer.SlowHttpClients(count, attack); }},
        {"slow-200", [&] { peer.SlowHttpClients(count, attack); }},
        {"slow-reader", [&] { peer.SlowReader(); }},
        {"connect-close", [&] { peer.ConnectAndClose(); }},
        {"discovery", [&] { peer.FloodDiscovery(count); }},
        {"idle", [&] { peer.IdleConnections(count); }},
        {"claim", [&] { peer.ClaimIds(); }},
        {"bad-messages", [&] { peer.BadMessages(count); }},
        {UnreadAnswers, [&] { peer.UnreadAnswersOfIdentified(count); }},
    };
    attacks.at(attack)();
    return 0;
}

int Run(const std::vector<std::string>& words) {
    if (words.size() >= 8 && words[0] == "--peer" && IsShowAttack(words[1])) return RunShowPeer(words);
    if (words.size() >= 9 && words[0] == "--peer" && IsFloodAttack(words[1])) {
        RaiseFileLimit();
        return RunFloodPeer(words);
    }
    if (words.size() >= 8 && words[0] == "--peer" && IsIdentityAttack(words[1])) return RunIdentityPeer(words);
    if (words.size() == 2 && words[0] == "--tablet") return PlayTablet(words[1]);
    if (words.size() == 2 && words[0] == "--headset") return PlayHeadset(words[1]);
    if (words.size() == 4 && words[0] == "--fetch") return FetchRepeatedly(words[1], words[2], std::stoi(words[3]));
    if (words.size() >= 9 && words[0] == "--peer") return RunPeer(words);
    if (words.size() > 1 || (words.size() == 1 && words[0] != "--short"))
        throw std::invalid_argument("Usage: bench-hostile [--short]");
    RaiseFileLimit();
    return Hostile(words.empty() ? FullScale : ShortScale).Run();
}

}  // namespace
}  // namespace corvane::Bench

int main(int argc, char** argv) {
    return corvane::Bench::Main(argc, argv, corvane::Bench::Run);
}
