// Drives the tablet's network video output as the video stream state says: the vehicle alone or the whole screen.
#pragma once

#include "engine/graphics/camera.h"
#include "platform/video/network_video_sender.h"

namespace corvane {

struct VideoStreamState;

class CustomNdiSender final : public Component {
public:
    static constexpr int MediumFramerate = 15;
    static constexpr int HighFramerate = 30;

    // The vehicle's picture is that camera's target.
    CustomNdiSender(std::unique_ptr<NetworkVideoSender> ndiSender, Camera& vehicleCamera)
        : ndiSender(std::move(ndiSender)), vehicleCamera(vehicleCamera) {}

private:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void Apply(const VideoStreamState& state);
    void SetStreaming(bool isStreaming);

    std::unique_ptr<NetworkVideoSender> ndiSender;
    Handle<Camera> vehicleCamera;
};

}  // namespace corvane
