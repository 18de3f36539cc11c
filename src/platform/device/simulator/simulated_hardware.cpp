/*
 * Supplies the parts of the simulated hardware that need more than a field: the address list, the
 * screen timeout and the facts about the host. Host data is read afresh at each call, while a
 * fixed address from the device takes its place in the list.
 */
#include "platform/device/simulator/simulated_hardware.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/text/enum_names.h"

namespace corvane {
namespace {

std::optional<std::string> ReadProcessorName() {
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);) {
        const size_t colon = line.find(": ");
        // The first matching line decides, as the file repeats it for each processor. Machines
        // without such a line get the machine type from uname instead.
        if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> SimulatedNetwork::Ipv4Addresses() const {
    if (Address) return {*Address};

    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) throw std::system_error(errno, std::generic_category(), "Cannot list interfaces");
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(first, ::freeifaddrs);

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the null test has to come before the family
        // is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP)) continue;
        char text[INET_ADDRSTRLEN];
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        addresses.emplace_back(::inet_ntop(AF_INET, &address, text, sizeof text));
    }
    return addresses;
}

void SimulatedPower::SetScreenSleepTimeout(SleepTimeout timeout) {
    // A call that the journal makes fail is recorded but leaves the old timeout in force.
    if (!journal.Record("SetScreenSleepTimeout", {{"timeout", EnumName(timeout)}})) ScreenSleep = timeout;
}

SystemInformation ReadHostInformation() {
    utsname host{};
    ::uname(&host);
    return {
        .OperatingSystem = fmt::format("{} {} ({})", host.sysname, host.release, host.machine),
        .MemoryMegabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / (1024 * 1024)),
        .ProcessorType = ReadProcessorName().value_or(host.machine),
        .ProcessorCount = static_cast<int>(std::thread::hardware_concurrency()),
    };
}

}  // namespace corvane
