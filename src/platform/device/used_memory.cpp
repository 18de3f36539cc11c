/*
 * Multiplies the resident page count, the second number in /proc/self/statm, by the size of a
 * page.
 */
#include "platform/device/used_memory.h"

#include <unistd.h>

#include <fstream>

namespace corvane {

std::int64_t UsedMemory() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

}  // namespace corvane
