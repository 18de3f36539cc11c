#include "hostile/identity_waves.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <fstream>

#include "core/network/network_constants.h"
#include "driver/waiting.h"
#include "net/wire/message_codec.h"
#include "platform/transport/transport_host.h"

namespace corvane::Bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto AttackName = "identities";
// The tablet takes so many connections from one address.
constexpr int DevicesPerAddress = 4;
constexpr auto IdentityPatience = 60s;
constexpr auto AgeingPatience = 40s;
// Long enough for the state that each connection is sent to have gone out.
constexpr auto HoldingTime = 3s;
constexpr double MemoryTarget = 64;
constexpr double LatenessTarget = 10;
constexpr std::size_t ShownLatest = 3;
// The last numbers of the tablet's and the headsets' addresses on the benchmark's network.
constexpr int TabletHost = 1;
constexpr int FirstHeadsetHost = 11;
constexpr std::string_view NetworkPrefix = "10.77.0.";

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The last numbers of the benchmark's addresses that the line names.
std::vector<int> HostsIn(std::string_view line) {
    std::vector<int> hosts;
    for (auto at = line.find(NetworkPrefix); at != std::string_view::npos; at = line.find(NetworkPrefix, at + 1)) {
        int host = 0;
        std::size_t digit = at + NetworkPrefix.size();
        for (; digit < line.size() && std::isdigit(static_cast<unsigned char>(line[digit])); ++digit)
            host = host * 10 + (line[digit] - '0');
        if (digit > at + NetworkPrefix.size()) hosts.push_back(host);
    }
    return hosts;
}

bool IsHeadset(int host, int headsets) {
    return host >= FirstHeadsetHost && host < FirstHeadsetHost + headsets;
}

// Whether the line names an id that is none of the headsets'.
bool NamesAnotherId(std::string_view line) {
    constexpr std::string_view Id = "ClientId: ";
    for (auto at = line.find(Id); at != std::string_view::npos; at = line.find(Id, at + 1)) {
        if (!line.substr(at + Id.size()).starts_with("headset-")) return true;
    }
    return false;
}

// Lines that another device causes without naming it; the headsets of the benchmark never cause them.
constexpr std::array UnnamedOutsideLines{"caused by other devices",
                                         "Client self-reported wrong IP address: ", "HTTP listener: "};

// A line that names any other address than the tablet's and its headsets' (the hostile peer's host and its own), or
// another id than theirs, or that only another device causes.
bool IsStrangers(std::string_view line, int headsets) {
    // The floods of many addresses come from the benchmark's other networks.
    constexpr std::string_view Benchmark = "10.77.";
    for (auto at = line.find(Benchmark); at != std::string_view::npos; at = line.find(Benchmark, at + 1)) {
        if (!line.substr(at).starts_with(NetworkPrefix)) return true;
    }
    const auto hosts = HostsIn(line);
    const auto isIn = [&](std::string_view text) { return line.find(text) != std::string_view::npos; };
    return std::ranges::any_of(UnnamedOutsideLines, isIn) || NamesAnotherId(line) ||
           std::ranges::any_of(hosts, [&](int host) { return host != TabletHost && !IsHeadset(host, headsets); });
}

bool IsHeadsets(std::string_view line, int headsets) {
    const auto hosts = HostsIn(line);
    return !IsStrangers(line, headsets) &&
           std::ranges::any_of(hosts, [&](int host) { return IsHeadset(host, headsets); });
}

// Seconds since local midnight of a file line's stamp "HH:mm:ss", if it opens with one.
std::optional<int> StampOf(std::string_view line) {
    if (line.size() < 9 || line[2] != ':' || line[5] != ':' || line[8] != ' ') return std::nullopt;
    for (const int at : {0, 1, 3, 4, 6, 7}) {
        if (!std::isdigit(static_cast<unsigned char>(line[at]))) return std::nullopt;
    }
    const auto number = [&](int at) { return (line[at] - '0') * 10 + (line[at + 1] - '0'); };
    return number(0) * 3600 + number(3) * 60 + number(6);
}

double SecondsOfDayNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(seconds);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction;
}

int CountHeadsetLines(const std::vector<fs::path>& files, int headsets) {
    int count = 0;
    for (const fs::path& file : files) {
        std::ifstream lines(file);
        for (std::string line; std::getline(lines, line);) count += IsHeadsets(line, headsets);
    }
    return count;
}

std::vector<fs::path> FilesOf(const fs::path& folder, std::string_view prefix, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.starts_with(prefix) && name.ends_with(extension))
            files.push_back(entry.path());
    }
    return files;
}

// One address's connections.
struct Address {
    std::unique_ptr<TransportHost> Host;
    std::vector<ConnectionId> Connections;
    std::map<ConnectionId, bool> IsGreeted;
};

// Connects `count` devices from the addresses, four to each, numbered from `first`; each says who it is once greeted.
// Returns how many did.
int Identify(std::vector<Address>& addresses, const std::vector<std::string>& own, const std::string& tablet, int first,
             int count, const Watch& watch) {
    const IpEndPoint server{tablet, NetworkConstants::DefaultTransportPort};
    addresses.clear();
    for (int device = 0; device < count; device += DevicesPerAddress) {
        Address& address = addresses.emplace_back();
        address.Host = std::make_unique<TransportHost>(IpEndPoint{own.at(addresses.size() - 1), 0},
                                                       TransportOptions{.MaxConnections = DevicesPerAddress});
        for (int each = device; each < std::min(count, device + DevicesPerAddress); ++each)
            address.Connections.push_back(address.Host->Connect(server));
    }
    int identified = 0;
    const auto patience = SteadyClock::now() + IdentityPatience;
    while (identified < count && SteadyClock::now() < patience && !watch.ShouldStop) {
        for (std::size_t at = 0; at < addresses.size(); ++at) {
            Address& address = addresses[at];
            while (const auto event = address.Host->Poll()) {
                if (event->Kind != TransportEvent::Type::Received) continue;
                if (std::exchange(address.IsGreeted[event->Connection], true)) continue;
                const auto index =
                    std::ranges::find(address.Connections, event->Connection) - address.Connections.begin();
                const auto number = first + static_cast<int>(at) * DevicesPerAddress + static_cast<int>(index);
                address.Host->Send(event->Connection,
                                   EncodeMessage(ClientIdentityMsg{fmt::format("wave-{}", number), "Wave device",
                                                                   own.at(at), "", ""}));
                ++identified;
            }
            address.Host->Flush();
        }
        std::this_thread::sleep_for(1ms);
    }
    return identified;
}

void PollFor(std::vector<Address>& addresses, SteadyClock::duration duration, const Watch* until = nullptr) {
    for (const auto end = SteadyClock::now() + duration; SteadyClock::now() < end && !(until && until->ShouldStop);) {
        for (Address& address : addresses) {
            while (address.Host->Poll()) {
            }
            address.Host->Flush();
        }
        std::this_thread::sleep_for(5ms);
    }
}

void Leave(std::vector<Address>& addresses) {
    for (Address& address : addresses) {
        for (const ConnectionId connection : address.Connections) address.Host->Disconnect(connection);
        address.Host->Flush();
    }
    PollFor(addresses, 1s);
    addresses.clear();
}

}  // namespace

bool IsIdentityAttack(std::string_view attack) {
    return attack == AttackName;
}

int RunIdentityPeer(const std::vector<std::string>& words) {
    Watch& watch = Watch::Of(words.at(2));
    const int count = std::stoi(words.at(3));
    const std::vector<std::string> own = Split(words.at(8), ',');
    const int atOnce = static_cast<int>(own.size()) * DevicesPerAddress;
    std::vector<Address> addresses;
    int identified = 0;
    for (int first = 0; first < count && !watch.ShouldStop; first += atOnce) {
        if (!addresses.empty()) {
            Leave(addresses);
            // Until the tablet has let the places go.
            std::this_thread::sleep_for(2s);
        }
        identified += Identify(addresses, own, words.at(4), first, std::min(atOnce, count - first), watch);
    }
    fmt::print("{} of {} devices identified, at most {} at once from {} addresses\n", identified, count,
               std::min(atOnce, count), own.size());
    std::fflush(stdout);
    watch.IsAttacking = true;
    PollFor(addresses, 24h, &watch);
    Leave(addresses);
    return 0;
}

void MeasureIdentityWaves(Stage& stage, Report& report, int devices, const Usage& calm,
                          const std::function<Usage()>& settled, const std::function<Usage()>& current, bool isShort) {
    fmt::print("== {} devices that identify themselves and leave, twice\n", devices);
    Report unjudged;
    Report& judged = isShort ? unjudged : report;
    for (int wave = 1; wave <= 2; ++wave) {
        auto peer = stage.StartPeer(AttackName, devices);
        std::this_thread::sleep_for(HoldingTime);
        const Usage holding = current();
        const std::string said = stage.StopPeer(std::move(peer));
        fmt::print("  wave {}: {}", wave, said);
        fmt::print("  wave {}: while they are connected, the tablet {:.1f} MiB and {} threads more than calm\n", wave,
                   holding.MemoryMiB - calm.MemoryMiB, holding.Threads - calm.Threads);
        report.Below(fmt::format("  wave {}: tablet open files more than calm while they are connected", wave),
                     holding.OpenFiles - calm.OpenFiles, 1);
        // Until all have left the tablet's list.
        std::ignore = Eventually([&] { return stage.WatchOf(0).ListedHeadsets <= stage.Headsets(); }, AgeingPatience);
        const Usage after = settled();
        judged.Below(fmt::format("  wave {}: tablet MiB more than calm {:.1f}", wave, calm.MemoryMiB),
                     after.MemoryMiB - calm.MemoryMiB, MemoryTarget);
        report.Below(fmt::format("  wave {}: tablet open files more than calm {}", wave, calm.OpenFiles),
                     after.OpenFiles - calm.OpenFiles, 1);
    }
    report.Holds("  every headset back afterwards", stage.Settle());
}

LineLateness::LineLateness(const Stage& stage)
    : stage(stage), reading([this](const std::stop_token& stop) {
          // Lines already in the files are not judged.
          for (const fs::path& file : FilesOf(this->stage.Folder(0) / "persistent/Logs/Local", "", ".log"))
              offsets[file] = fs::file_size(file);
          while (!stop.stop_requested()) {
              Read();
              std::this_thread::sleep_for(100ms);
          }
      }) {}

void LineLateness::Read() {
    const std::scoped_lock lock(mutex);
    for (const fs::path& file : FilesOf(stage.Folder(0) / "persistent/Logs/Local", "", ".log")) {
        std::uintmax_t& offset = offsets[file];
        std::ifstream stream(file, std::ios::binary);
        stream.seekg(static_cast<std::streamoff>(offset));
        const double now = SecondsOfDayNow();
        for (std::string line; std::getline(stream, line);) {
            if (stream.eof()) break;  // Not yet whole.
            offset += line.size() + 1;
            const auto stamp = StampOf(line);
            if (!stamp || IsStrangers(line, stage.Headsets())) continue;
            // The stamp has whole seconds; a line from just before midnight is late by less than a day.
            double late = now - *stamp - 1;
            if (late < -3600) late += 24 * 3600;
            Latest& latest = IsHeadsets(line, stage.Headsets()) ? latestHeadsets : latestOwn;
            latest.emplace_back(late, line.substr(0, 160));
            std::ranges::sort(latest, std::greater<>());
            if (latest.size() > ShownLatest) latest.pop_back();
        }
    }
}

void LineLateness::Judge(Report& report, bool isShort) {
    reading.request_stop();
    reading.join();
    Read();
    const int headsets = stage.Headsets();
    fmt::print("== the tablet's own log lines and its headsets' ({} headsets)\n", headsets);
    Report unjudged;
    for (const auto& [latest, whose] : {std::pair(&latestOwn, "own"), std::pair(&latestHeadsets, "headsets'")}) {
        for (const auto& [late, line] : *latest) fmt::print("  {:.1f} s: {}\n", late, line);
        (isShort ? unjudged : report)
            .Below(fmt::format("  latest {} line, s after it was written ({} headsets)", whose, headsets),
                   latest->empty() ? 0 : latest->front().first, LatenessTarget);
    }
    const auto files = FilesOf(stage.Folder(0) / "persistent/Logs/Local", "", ".log");
    const auto consoles = FilesOf(stage.Folder(0), "output", ".log");
    long ownDropped = 0;
    for (const fs::path& file : files) {
        std::ifstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            constexpr std::string_view Dropped = "ApplicationLogCollector: ";
            const auto at = line.find(Dropped);
            if (at != std::string::npos && line.ends_with(" log entries were dropped"))
                ownDropped += std::atol(line.c_str() + at + Dropped.size());
        }
    }
    report.Below("  the tablet's own lines lost", static_cast<double>(ownDropped), 1);
    const int inFiles = CountHeadsetLines(files, headsets);
    const int onConsole = CountHeadsetLines(consoles, headsets);
    report.Below(fmt::format("  headsets' lines lost (of {} on the console)", onConsole),
                 std::max(0, onConsole - inFiles), 1);
}

}  // namespace corvane::Bench
