// The addresses of the show's headsets (those connected now, and those remembered for auto-connect), kept for the
// asset host's listener threads: a connection from one of them always finds a place, whatever strangers hold, and one
// from a remembered address whatever the devices that only identified themselves hold.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_admission.h"
#include "state/sub_states/local_states.h"

namespace corvane {

class ShowPeerAddresses final {
public:
    // On the frame loop, whenever the headset list changes.
    void Update(const NetworkClientInfoListState& headsets);
    // From any thread: Remembered, ShowPeer or Stranger.
    HttpAdmission::Standing StandingOf(std::string_view address) const;

private:
    mutable std::mutex mutex;
    // Sorted.
    std::vector<std::string> connected;
    std::vector<std::string> remembered;
};

}  // namespace corvane
