// A LAN within this process's network namespace: a bridge, on which the tablet lives, and a namespace for each headset.
#pragma once

#include "driver/child_process.h"

namespace corvane::Bench {

class Lan final {
public:
    // Throws unless this namespace has nothing but its loopback, so that it can never touch a real network.
    Lan(std::filesystem::path folder, int hosts);

    // The command line, made to run on a host. Hosts count from 1.
    std::vector<std::string> On(int host, std::vector<std::string> commandLine) const;

    // Drops that share of the host's packets, both ways: 100 cuts it off, and 0 heals it.
    void SetLoss(int host, int percent) const;

private:
    std::filesystem::path folder;
    // A namespace lasts as long as a process in it.
    std::vector<std::unique_ptr<ChildProcess>> keepers;
};

}  // namespace corvane::Bench
