// The addresses of the show's headsets (those connected now, and those remembered for auto-connect), kept for the
// asset host's listener threads: a connection from one of them always finds a place, whatever strangers hold.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "state/sub_states/local_states.h"

namespace corvane {

class ShowPeerAddresses final {
public:
    // On the frame loop, whenever the headset list changes.
    void Update(const NetworkClientInfoListState& headsets);
    // From any thread.
    bool Contains(std::string_view address) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> addresses;  // Sorted.
};

}  // namespace corvane
