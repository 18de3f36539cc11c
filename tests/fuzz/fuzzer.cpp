/*
 * Passes a target's seeds and inputs between libFuzzer and the two functions the target defines.
 * At start-up the seeds go into the corpus folder, which libFuzzer reads afterwards; from then on
 * each input it picks or mutates is handed to Fuzz. Targets that need files on disk share one
 * scratch folder per process.
 */
#include "fuzz/fuzzer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span arguments = std::span(*values, *count).subspan(1);
    const auto corpus = std::ranges::find_if(arguments, [](const char* argument) { return argument[0] != '-'; });
    // A file in the folder's place is a finding to be run again.
    if (corpus == arguments.end() || std::filesystem::is_regular_file(*corpus)) return 0;

    const std::filesystem::path folder = *corpus;
    std::filesystem::create_directories(folder);
    for (int index = 0; const auto& seed : corvane::FuzzSeeds()) {
        // The names depend only on the order, seed-0, seed-1 and so on, so a later run overwrites
        // its seeds instead of piling up copies.
        std::ofstream(folder / fmt::format("seed-{}", index++), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
    }
    return 0;
}

namespace corvane {

std::filesystem::path ScratchFolder() {
    // In memory where there is room, since the readers' files are written and synced for every input.
    static const std::filesystem::path folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        fmt::format("corvane-fuzz-{}", ::getpid());
    // Constructed after the folder's path and therefore destroyed before it, so the destructor can
    // still read the path.
    static const struct Removal {
        ~Removal() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } removal;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::vector<std::uint8_t> SeedFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace corvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::Fuzz({data, size});
    return 0;
}
