// Logs how the update of each headset goes. A headset that updates is not connected, so its own log does not arrive.
#pragma once

#include <map>
#include <string>

#include "engine/lifetime/service.h"
#include "model/headset/update_status.h"

namespace corvane {

struct VeloraClientInfo;

class HeadsetUpdateLogger final : public Service {
public:
    HeadsetUpdateLogger();

private:
    void Track(const VeloraClientInfo& client);

    // The status last logged, by client id.
    std::map<std::string, UpdateStatus> trackedHeadsets;
};

}  // namespace corvane
