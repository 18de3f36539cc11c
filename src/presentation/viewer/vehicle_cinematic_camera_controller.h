// Plays a loop of camera moves close around the vehicle.
#pragma once

#include "engine/cameras/sequencer_camera.h"

namespace corvane {

class VehicleCinematicCameraController final : public Component {
public:
    static constexpr float ZoomOffset = 0.9f;
    static constexpr int EnabledCameraPriority = 1;

    // The cameras of its instructions lie beneath it, each with an OrbitalFollow.
    explicit VehicleCinematicCameraController(SequencerCamera& sequencerCamera) : sequencerCamera(sequencerCamera) {}

    Seconds SequencerLoopDuration() const { return sequencerCamera ? sequencerCamera->LoopDuration() : Seconds(0); }

    // From the start of the loop.
    void EnableCamera();
    void DisableCamera();
    bool IsCameraEnabled() const;

private:
    void Start() override;
    void ZoomTo(float newBaseZoom);

    Handle<SequencerCamera> sequencerCamera;
    float baseZoom = 0;
};

}  // namespace corvane
