/*
 * Builds a small network of kernel namespaces joined by a bridge, then runs commands and drops
 * packets in it. The constructor starts a sleeping process for each host, whose process id is the
 * handle by which On and SetLoss enter that host's namespace.
 */
#include "soak/lan.h"

#include "driver/waiting.h"
#include "engine/text/format.h"
#include "support/bench.h"

namespace corvane::Bench {

Lan::Lan(std::filesystem::path workFolder, int hosts) : folder(std::move(workFolder)) {
    setenv("PATH", Format("{0}:/usr/sbin", getenv("PATH")).c_str(), true);
    // Any link up besides loopback fails the test, which ends the script before it changes
    // anything. The bridge is itself named show.
    Shell(folder, R"sh([ -z "$(ip -oneline link show up | grep -v ': lo:')" ]
                     ip link set lo up; ip link add show type bridge
                     ip address add 10.77.0.1/24 broadcast + dev show; ip link set show up)sh");

    const auto own = std::filesystem::read_symlink("/proc/self/ns/net");
    for (int host = 1; host <= hosts; ++host) {
        const std::vector<std::string> keep{"unshare", "--net", "sleep", "infinity"};
        const auto id = keepers.emplace_back(std::make_unique<ChildProcess>(keep, folder / "lan.log"))->Id();
        // The child starts in this process's namespace and leaves it once unshare has run; moving
        // wlan any earlier would leave it here.
        if (!Eventually([&] { return std::filesystem::read_symlink(Format("/proc/{0}/ns/net", id)) != own; })) {
            throw std::runtime_error("Cannot create a network namespace");
        }
        Shell(folder,
              Format(R"(ip link add port{0} type veth peer name wlan netns {1}; ip link set port{0} master show up
                                nsenter --target {1} --net sh -ec 'ip link set lo up
                                    ip address add 10.77.0.{2}/24 broadcast + dev wlan; ip link set wlan up')",
                     host, id, 10 + host));
    }
}

std::vector<std::string> Lan::On(int host, std::vector<std::string> commandLine) const {
    commandLine.insert(commandLine.begin(),
                       {"nsenter", "--target", std::to_string(keepers.at(host - 1)->Id()), "--net"});
    return commandLine;
}

void Lan::SetLoss(int host, int percent) const {
    // Starting from an empty ruleset keeps repeated calls from adding up.
    std::string rules = "flush ruleset; add table ip faults";
    for (const auto* hook : {"input", "output"}) {
        rules += Format("; add chain ip faults {0} {{ type filter hook {0} priority 0; }}", hook);
        if (percent == 0) continue;
        // At 20, draws of 0 to 19 drop, in each direction, so about 64% of round trips survive;
        // 100 drops without a draw.
        const auto chance = percent < 100 ? Format("numgen random mod 100 < {0}", percent) : "";
        rules += Format("; add rule ip faults {0} {1} drop", hook, chance);
    }
    Shell(folder, Format("nsenter --target {0} --net nft '{1}'", keepers.at(host - 1)->Id(), rules));
}

}  // namespace corvane::Bench
