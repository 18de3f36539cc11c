// Makes the Camera of its object follow the virtual camera of highest priority, and blends from one to the next.
#pragma once

#include "engine/cameras/virtual_camera.h"
#include "engine/time/seconds.h"

namespace corvane {

class CameraBrain final : public Component {
public:
    explicit CameraBrain(Seconds blendDuration) : blendDuration(blendDuration) {}

    // Forgets the last view, so that the next is taken without a blend.
    void ResetState();

private:
    void LateUpdate() override;
    void Show(const CameraPose& pose);

    Seconds blendDuration;
    Handle<VirtualCamera> liveCamera;
    std::optional<CameraPose> shown;
    std::optional<CameraPose> blendingFrom;
    Seconds blendStart{0};
};

}  // namespace corvane
