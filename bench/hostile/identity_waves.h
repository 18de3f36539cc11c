// Devices that identify themselves on the show's connection and leave, wave after wave; and how late the tablet's own
// log lines, and those that the show's headsets cause, reach its log file whatever goes on.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hostile/show_attacks.h"
#include "show/usage.h"

namespace corvane::Bench {

bool IsIdentityAttack(std::string_view attack);
// The peer's half, with the words of the show attacks: a wave of COUNT devices, four to an address, each identified
// with an id of the numbers of the wave, which stay until told to stop.
int RunIdentityPeer(const std::vector<std::string>& words);

// Two waves of the same ids, each measured while the devices are connected (`current`) and once they have left and
// aged out (`settled`), beside the calm usage: the tablet's memory within 64 MiB of calm and its open files as calm.
void MeasureIdentityWaves(Stage& stage, Report& report, int devices, const Usage& calm,
                          const std::function<Usage()>& settled, const std::function<Usage()>& current, bool isShort);

// Follows the tablet's local log files from its making: how late each of its own lines, and each line that a headset
// of the show caused, reached the file; and whether any of them was lost, as the console tells.
class LineLateness final {
public:
    explicit LineLateness(const Stage& stage);
    void Judge(Report& report, bool isShort);

private:
    void Read();

    const Stage& stage;
    std::mutex mutex;
    std::map<std::filesystem::path, std::uintmax_t> offsets;
    // The latest few of the tablet's own lines and of the headsets', latest first.
    using Latest = std::vector<std::pair<double, std::string>>;
    Latest latestOwn;
    Latest latestHeadsets;
    std::jthread reading;
};

}  // namespace corvane::Bench
