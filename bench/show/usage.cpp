#include "show/usage.h"

#include <fstream>

namespace corvane::Bench {

namespace fs = std::filesystem;

Usage Usage::Of(const ChildProcess& process) {
    const auto folder = fs::path("/proc") / std::to_string(process.Id());
    const auto count = [&](const char* name) {
        return static_cast<double>(std::ranges::distance(fs::directory_iterator(folder / name)));
    };
    Usage usage{.Threads = count("task"), .OpenFiles = count("fd")};
    std::ifstream status(folder / "status");
    for (std::string field; status >> field;) {
        double* const sum = field == "RssFile:"                           ? &usage.FileMiB
                            : field == "RssAnon:" || field == "RssShmem:" ? &usage.MemoryMiB
                                                                          : nullptr;
        double kib = 0;
        if (sum && status >> kib) *sum += kib / 1024;
    }
    return usage;
}

}  // namespace corvane::Bench
