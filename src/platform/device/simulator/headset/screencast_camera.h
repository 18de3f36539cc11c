// The picture of a simulated headset's screencast: what the wearer's camera sees, served over RTMP while the system
// offers casting. Nothing is drawn or encoded while nobody watches. It belongs on the wearer's camera's object, or at
// the same place.
#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "platform/video/video_stream_server.h"

namespace corvane {

class SimulatedScreencast;

class ScreencastCamera final : public Component {
public:
    static constexpr int Port = 3343;
    static constexpr int Width = 960;
    static constexpr int Height = 540;
    static constexpr int FrameRate = 30;

    ScreencastCamera(SimulatedScreencast& screencast, Camera& wearerCamera, std::string listenAddress)
        : screencast(screencast), wearerCamera(wearerCamera), listenAddress(std::move(listenAddress)) {}

private:
    void Start() override;
    void OnDestroyed() override;

    void Tick();
    void PrepareToDraw();
    void OnDrawn();

    SimulatedScreencast& screencast;
    Handle<Camera> wearerCamera;
    std::string listenAddress;
    Handle<Camera> camera;
    std::optional<VideoStreamServer> server;
    // Without a window the application has no renderer until the first viewer comes.
    std::unique_ptr<RenderDevice> ownRenderer;
};

}  // namespace corvane
