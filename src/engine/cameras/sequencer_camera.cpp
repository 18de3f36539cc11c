/*
 * Plays its instructions as a loop timed from the moment of enabling, and returns the pose of the
 * current camera or a blend of two.
 */
#include "engine/cameras/sequencer_camera.h"

#include <cmath>

#include "engine/time/clock.h"
#include "engine/tweens/ease.h"

namespace corvane {

Seconds SequencerCamera::LoopDuration() const {
    Seconds sum{0};
    for (const auto& instruction : Instructions) sum += instruction.BlendTime + instruction.Hold;
    return sum;
}

CameraPose SequencerCamera::Evaluate() {
    // Also catches an empty list, for which back() below would be undefined, and keeps fmod from
    // dividing by zero.
    if (LoopDuration() <= Seconds(0)) return VirtualCamera::Evaluate();

    Seconds time{std::fmod((Clock::FrameTime() - startTime).count(), LoopDuration().count())};
    const auto* previous = &Instructions.back();
    for (const auto& instruction : Instructions) {
        if (time < instruction.BlendTime) {
            const float ratio = ApplyEase(Ease::InOutSine, static_cast<float>(time / instruction.BlendTime));
            return Blend(previous->Camera->Evaluate(), instruction.Camera->Evaluate(), ratio);
        }
        // With a blend of 1 and a hold of 2, time 1.5 becomes -1.5. Below zero means that this
        // hold is still running, so the camera just stored in previous is shown.
        time -= instruction.BlendTime + instruction.Hold;
        previous = &instruction;
        if (time < Seconds(0)) break;
    }
    return previous->Camera->Evaluate();
}

void SequencerCamera::OnEnabled() {
    VirtualCamera::OnEnabled();
    startTime = Clock::FrameTime();
}

}  // namespace corvane
