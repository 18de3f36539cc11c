// What a fuzz target defines. fuzzer.cpp connects both functions to libFuzzer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace corvane {

// Valid inputs for the search to start from. They are written into the corpus folder before each run.
std::vector<std::vector<std::uint8_t>> FuzzSeeds();

// Handles one input. A crash, a sanitizer report, a huge allocation or an exception that escapes is a finding.
void Fuzz(std::span<const std::uint8_t> input);

// An empty folder of this process's own, for readers that take files. Each call empties it again.
std::filesystem::path ScratchFolder();

// The bytes of a file, as a seed.
std::vector<std::uint8_t> SeedFile(const std::filesystem::path& file);

}  // namespace corvane
