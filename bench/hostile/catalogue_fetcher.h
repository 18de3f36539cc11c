// Fetches one file of the tablet's asset host again and again, as a headset fetches its catalogue, and prints how long
// each answer took in milliseconds, one a line. An answer that fails or takes longer than the patience counts as that,
// and so do all after it.
#pragma once

#include <chrono>
#include <string>

namespace corvane::Bench {

constexpr std::chrono::milliseconds FetchPatience{10'000};

int FetchRepeatedly(const std::string& address, const std::string& path, int count);

}  // namespace corvane::Bench
