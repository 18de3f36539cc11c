// A bad day: bench-soak [SECONDS [SEED [HEADSETS]]]. An operator works at random while packets are lost, headsets are
// cut off, paused and killed, and the tablet is killed. After each mishap all must agree again, and nothing may be
// lost.
#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "driver/simulator_client.h"
#include "driver/waiting.h"
#include "engine/io/files.h"
#include "show/show.h"
#include "show/usage.h"
#include "soak/devices.h"
#include "soak/lan.h"
#include "support/bench.h"

namespace corvane::Bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Device 0 is the tablet, and the others are the headsets.
class Soak final {
public:
    Soak(unsigned seed, int headsets)
        : random(seed), headsets(headsets), show(headsets), lan(show.Folder(), headsets), processes(headsets + 1) {
        for (int device = 0; device <= headsets; ++device) {
            // Without an address of its own, a device uses the network that it finds.
            auto description = LoadJson(Folder(device) / "device.json");
            for (const auto* field : {"address", "broadcast"}) description.erase(field);
            std::ofstream(Folder(device) / "device.json") << description;
            probes.push_back(&Probe::Of(Folder(device)));
            Start(device);
        }
        AwaitAgreement("the start");
    }

    int Run(Seconds duration) {
        using Mishap = std::pair<const char*, void (Soak::*)()>;
        std::vector<Mishap> mishaps{{"killing the tablet", &Soak::KillTablet},
                                    {"killing the tablet in a save", &Soak::KillTabletInASave},
                                    {"packet loss", &Soak::LosePackets},
                                    {"a partition", &Soak::Partition},
                                    {"a pause", &Soak::Pause},
                                    {"killing a headset", &Soak::KillHeadset},
                                    {"killing a headset in a save", &Soak::KillHeadsetInASave}};
        const auto start = Clock::RealTime();
        for (const auto& mishap : mishaps) Suffer(mishap);
        while (Clock::RealTime() - start < duration / 2) Suffer(mishaps[random() % mishaps.size()]);

        // The tablet and the first headset live through the second half, which must not make them grow. They are
        // measured after each mishap of its later part, when the first sight of each vehicle, screen and sound is long
        // past.
        mishaps.erase(mishaps.begin(), mishaps.begin() + 2);
        std::array<std::vector<Usage>, 2> measured;
        while (Clock::RealTime() - start < duration) {
            Suffer(mishaps[random() % mishaps.size()]);
            if (Clock::RealTime() - start < duration * 0.65) continue;
            for (const auto& [device, name] : {std::pair(0, "tablet"), {1, "headset"}}) {
                const Usage& usage = measured[device].emplace_back(Settled(device));
                fmt::print("  {}: {:.1f} MiB and {:.1f} MiB of files, {} threads, {} open files\n", name,
                           usage.MemoryMiB, usage.FileMiB, usage.Threads, usage.OpenFiles);
            }
        }

        fmt::print("{} of {} kills in a save came while a file was being saved\n", killsInSaves, killsMeantInSaves);
        Report report;
        ReportGrowth(report, "tablet", measured[0]);
        ReportGrowth(report, "headset", measured[1]);
        for (const auto& process : processes) process->Signal(SIGTERM);
        for (const auto& process : processes)
            Require(process->WaitForExit() == 0, "a clean end:\n" + EndOfLog(*process));
        return report.ExitStatus();
    }

private:
    fs::path Folder(int device) const { return device == 0 ? show.Control() : show.Headset(device); }
    int AnyHeadset(int first = 1) { return first + static_cast<int>(random() % (headsets - first + 1)); }
    // Longer than a connection survives in silence, or shorter.
    void LetItLast() { std::this_thread::sleep_for(random() % 2 ? 12s : 3s); }

    static void Require(bool holds, const std::string& what) {
        if (!holds) throw std::runtime_error("The soak failed for want of " + what);
    }

    // What a device holds: its own resident memory just after it has handed back the allocator's free memory, which it
    // would otherwise keep, up to a threshold, and which a sample might catch or miss. Threads and open files are the
    // fewest of a few looks, since workers and requests come and go.
    Usage Settled(int device) {
        const int wanted = ++probes[device]->WantedTrims;
        Require(Eventually([&] { return probes[device]->Trims == wanted; }), "a device that trims its heap");
        Usage least = Usage::Of(*processes[device]);
        for (int look = 1; look < 5; ++look) {
            std::this_thread::sleep_for(200ms);
            const Usage now = Usage::Of(*processes[device]);
            least.Threads = std::min(least.Threads, now.Threads);
            least.OpenFiles = std::min(least.OpenFiles, now.OpenFiles);
        }
        return least;
    }

    static std::string EndOfLog(const ChildProcess& process) {
        const auto log = process.Output();
        return log.substr(log.size() - std::min<std::size_t>(log.size(), 4000));
    }

    // Compares the least of the first third of the measurements with the least of the last third. A single
    // measurement swings by up to 17 MiB with pictures, sounds and transfers in flight; the least of a few is steadier.
    // The free heap is handed back before each, and the workers share one arena of it, so what remains is what the
    // device holds. That still depends on what the operator chose last: the pictures of one virtual display take some
    // 8 MiB more than those of another. The log lists fill by less than 1 MiB over the part that is compared, and pages
    // of the heap that keep a little of what lives on add up to some 5 MiB. So 16 MiB; a leak of 30 KiB for each
    // action of the operator, four a second, goes beyond it. A worker that started late brings one thread and up to
    // two files, its connection and what it writes; a leak adds as many at each mishap.
    static void ReportGrowth(Report& report, const std::string& name, const std::vector<Usage>& measured) {
        if (measured.size() < 3) return;
        const auto third = static_cast<std::ptrdiff_t>(measured.size() / 3);
        const auto least = [](auto first, auto last) {
            Usage usage = *first;
            for (auto each = first; each != last; ++each) {
                usage.MemoryMiB = std::min(usage.MemoryMiB, each->MemoryMiB);
                usage.Threads = std::min(usage.Threads, each->Threads);
                usage.OpenFiles = std::min(usage.OpenFiles, each->OpenFiles);
            }
            return usage;
        };
        const Usage before = least(measured.begin(), measured.begin() + third);
        const Usage after = least(measured.end() - third, measured.end());
        report.Below(fmt::format("{}: MiB more than {:.0f}", name, before.MemoryMiB),
                     after.MemoryMiB - before.MemoryMiB, 16);
        report.Below(fmt::format("{}: threads more than {}", name, before.Threads), after.Threads - before.Threads, 2);
        report.Below(fmt::format("{}: open files more than {}", name, before.OpenFiles),
                     after.OpenFiles - before.OpenFiles, 3);
    }

    void Start(int device) {
        probes[device]->StateHash = 0;
        const std::vector<std::string> tablet{Show::ThisProgram(), "--tablet", Folder(0), std::to_string(random())};
        processes[device] = Show::Start(
            Folder(device), device == 0 ? tablet : lan.On(device, {Show::ThisProgram(), "--headset", Folder(device)}));
    }

    void Restart(int device) {
        processes[device].reset();  // With SIGKILL.
        Start(device);
    }

    void Suffer(const std::pair<const char*, void (Soak::*)()>& mishap) {
        std::this_thread::sleep_for(2s);
        (this->*mishap.second)();
        fmt::print("all agree {:.1f} s after {}\n", SecondsOf([&] { AwaitAgreement(mishap.first); }), mishap.first);
    }

    void AwaitAgreement(const std::string& after) {
        probes[0]->IsOperatorResting = true;
        const auto allRun = [&] { return std::ranges::all_of(processes, &ChildProcess::IsRunning); };
        const bool agree = Eventually([&] {
            const std::size_t hash = probes[0]->StateHash;
            return !allRun() ||
                   std::ranges::all_of(probes, [&](auto* probe) { return hash != 0 && probe->StateHash == hash; });
        });
        for (const auto& process : processes)
            Require(process->IsRunning(), "a process that has ended:\n" + EndOfLog(*process));
        Require(agree, "agreement after " + after);
        probes[0]->IsOperatorResting = false;
    }

    void LosePackets() {
        for (int host = 1; host <= headsets; ++host) lan.SetLoss(host, 20);
        LetItLast();
        for (int host = 1; host <= headsets; ++host) lan.SetLoss(host, 0);
    }

    void Partition() {
        const int host = AnyHeadset();
        lan.SetLoss(host, 100);
        LetItLast();
        lan.SetLoss(host, 0);
    }

    void Pause() {
        const SimulatorClient simulator(Folder(AnyHeadset()));
        simulator.Command("pause");
        LetItLast();
        simulator.Command("resume");
    }

    void KillHeadset() { Restart(AnyHeadset(2)); }

    void KillTablet() {
        KillTabletAfter([] {});
    }

    // The operator's changes are saved as they come, several a second, and each save brings its file to the disk.
    void KillTabletInASave() {
        KillTabletAfter([&] { AwaitASave(0); });
    }

    // A headset saves what it has synchronised, and its own settings.
    void KillHeadsetInASave() {
        const int device = AnyHeadset(2);
        const bool hadConfig = exists(Folder(device) / "persistent/config.ini");
        AwaitASave(device);
        processes[device].reset();  // With SIGKILL.
        RequireWholeConfig(device, hadConfig);
        Start(device);
    }

    // As the kill left it, before the restarted device writes it again.
    void RequireWholeConfig(int device, bool hadConfig) {
        const fs::path config = Folder(device) / "persistent/config.ini";
        const std::string text = exists(config) ? ReadFile(config) : "";
        Require(!hadConfig || WholeIni(text), "a whole " + config.string() + " after a kill in a save:\n" + text);
    }

    // Waits for a save to be in flight, as its temporary file shows; or, after a while, for none.
    void AwaitASave(int device) {
        ++killsMeantInSaves;
        const fs::path persistent = Folder(device) / "persistent";
        const auto saving = [&] {
            std::error_code unreadable;
            for (fs::recursive_directory_iterator file(persistent, unreadable), end; file != end;
                 file.increment(unreadable)) {
                if (file->path().extension() == ".partial") return true;
            }
            return false;
        };
        for (const auto until = Clock::RealTime() + Seconds(10); Clock::RealTime() < until;) {
            if (saving()) return void(++killsInSaves);
        }
    }

    // A file torn by a kill would be empty or end within a line.
    static bool WholeIni(const std::string& text) { return !text.empty() && text.back() == '\n'; }

    void KillTabletAfter(const std::function<void()>& waitForTheMoment) {
        auto& probe = *probes[0];
        const int scale = probe.Scale == 95 ? 105 : 95;
        probe.WantedScale = scale;
        Require(Eventually([&] { return probe.Scale == scale; }), "a change of scale");
        std::map<fs::path, std::string> metrics;
        for (const auto& file : fs::directory_iterator(Folder(0) / "persistent/Metrics"))
            metrics[file] = ReadFile(file);

        waitForTheMoment();
        processes[0].reset();  // With SIGKILL.
        RequireWholeConfig(0, true);
        Start(0);
        Require(Eventually([&] { return probe.StateHash != 0; }) && probe.Scale == scale, "the stored scale");
        for (const auto& [file, content] : metrics) {
            Require(content.empty() || (exists(file) && ReadFile(file).starts_with(content)),
                    "the metrics in " + file.string());
        }
    }

    std::mt19937 random;
    int headsets;
    Show show;
    Lan lan;
    std::vector<Probe*> probes;
    std::vector<std::unique_ptr<ChildProcess>> processes;
    int killsMeantInSaves = 0;
    int killsInSaves = 0;
};

int Run(const std::vector<std::string>& words) {
    if (words.size() == 3 && words[0] == "--tablet") return PlayTablet(words[1], std::stoul(words[2]));
    if (words.size() == 2 && words[0] == "--headset") return PlayHeadset(words[1]);
    const auto number = [&](std::size_t index, int otherwise) {
        return index < words.size() ? std::stoi(words[index]) : otherwise;
    };
    return Soak(number(1, 1), std::max(number(2, 8), 2)).Run(Seconds(number(0, 600)));
}

}  // namespace
}  // namespace corvane::Bench

int main(int argc, char** argv) {
    return corvane::Bench::Main(argc, argv, corvane::Bench::Run);
}
