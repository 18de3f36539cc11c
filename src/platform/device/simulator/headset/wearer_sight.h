// Answers the command "read" with the texts that the simulated wearer has before their eyes.
#pragma once

#include "platform/device/simulator/headset/headset_part.h"

namespace corvane {

class WearerSight final : public HeadsetPart {
public:
    WearerSight(SimulatedDevice& device, HeadsetMemory& memory);
};

}  // namespace corvane
