// What a process of the show holds: memory, threads and open files.
#pragma once

#include "driver/child_process.h"

namespace corvane::Bench {

struct Usage {
    // The resident memory of the process's own, and apart from it what it maps of files: programs and libraries, whose
    // pages the system may read in or drop at any time.
    double MemoryMiB = 0;
    double FileMiB = 0;
    double Threads = 0;
    double OpenFiles = 0;

    static Usage Of(const ChildProcess& process);
};

}  // namespace corvane::Bench
