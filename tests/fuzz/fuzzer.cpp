#include "fuzz/fuzzer.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments = std::span(*values, *count).subspan(1);
    const auto corpus = std::ranges::find_if(arguments, [](const char* argument) { return argument[0] != '-'; });
    // A file in the folder's place is a finding to be run again.
    if (corpus == arguments.end() || std::filesystem::is_regular_file(*corpus)) return 0;

    const std::filesystem::path folder = *corpus;
    std::filesystem::create_directories(folder);
    for (int index = 0; const auto& seed : corvane::FuzzSeeds()) {
        std::ofstream(folder / fmt::format("seed-{}", index++), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::Fuzz({data, size});
    return 0;
}
