// A virtual camera that moves through a list of others, for ever. It starts afresh whenever it is enabled.
#pragma once

#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/time/seconds.h"

namespace corvane {

class SequencerCamera final : public VirtualCamera {
public:
    struct Instruction {
        // Keep it disabled, so that it does not compete by itself.
        Handle<VirtualCamera> Camera;
        // The move to this camera from the one before it; for the first, from the last.
        Seconds BlendTime{0};
        Seconds Hold{0};
    };

    Seconds LoopDuration() const;
    CameraPose Evaluate() override;

    std::vector<Instruction> Instructions;

private:
    void OnEnabled() override;

    Seconds startTime{0};
};

}  // namespace corvane
