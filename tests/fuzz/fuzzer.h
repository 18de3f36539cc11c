// What a fuzz target defines. fuzzer.cpp connects both functions to libFuzzer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

// Valid inputs for the search to start from. They are written into the corpus folder before each run.
std::vector<std::vector<std::uint8_t>> FuzzSeeds();

// Handles one input. A crash, a sanitizer report, a huge allocation or an exception that escapes is a finding.
void Fuzz(std::span<const std::uint8_t> input);

}  // namespace corvane
