/*
 * Runs a second camera at the pace of FrameRate and feeds its pictures to a video server. Each
 * tick first opens or drops the server as casting is offered or not, then reports whether anyone
 * watches, and last either readies the render texture for one more drawing or lets it go. A
 * finished drawing pauses the texture again and asks for its pixels, which reach the server
 * through a callback.
 */
#include "platform/device/simulator/headset/screencast_camera.h"

#include "engine/scene/scene_object.h"
#include "platform/device/simulator/headset/simulated_screencast.h"
#include "platform/device/simulator/headset/simulator_hint.h"
#include "platform/render/renderer.h"

namespace corvane {

void ScreencastCamera::Start() {
    camera = Object().AddComponent<Camera>();
    // A request to stop drops the server at once; if casting is still offered, the next tick opens
    // a new one.
    screencast.StopRequested.Subscribe(Lifetime(), [this] { server.reset(); });
    Timers::Every(Lifetime(), Seconds(1.0 / FrameRate), [this] { Tick(); });
}

void ScreencastCamera::OnDestroyed() {
    server.reset();
    ownRenderer.reset();
}

void ScreencastCamera::Tick() {
    if (!screencast.IsOffered()) {
        server.reset();
    } else if (!server) {
        server.emplace(VideoStreamSettings{
            .Address = listenAddress, .Port = Port, .Width = Width, .Height = Height, .FrameRate = FrameRate});
    }

    const bool isWatched = server && server->HasViewers();
    screencast.SetCasting(isWatched);
    if (isWatched) return PrepareToDraw();
    // The next viewer starts with a fresh picture.
    camera->TargetTexture = nullptr;
    if (server) server->Show(nullptr);
}

// The camera draws once, as soon as it sees something new. Until then the server repeats the last picture.
void ScreencastCamera::PrepareToDraw() {
    if (!RenderDevice::Current()) ownRenderer = std::make_unique<Renderer>();
    if (!camera->TargetTexture) {
        camera->TargetTexture = std::make_shared<RenderTexture>(Width, Height);
        camera->TargetTexture->OnDrawn().Subscribe(Lifetime(), [this] { OnDrawn(); });
    }
    camera->TargetTexture->SetPaused(false);
    camera->FieldOfView = wearerCamera->FieldOfView;
    camera->NearPlane = wearerCamera->NearPlane;
    camera->FarPlane = wearerCamera->FarPlane;
    camera->BackgroundColor = wearerCamera->BackgroundColor;
    // Without this mask the simulator's own hint would show up in the cast picture.
    camera->CullingMask = wearerCamera->CullingMask & ~MaskOfLayer(SimulatorHint::Layer);
}

void ScreencastCamera::OnDrawn() {
    camera->TargetTexture->SetPaused(true);
    camera->TargetTexture->RequestPixels(Lifetime(), [this](auto picture) {
        // The pixels arrive later, when the server may be gone or the picture may have failed.
        if (server && picture) server->Show(std::move(picture));
    });
}

}  // namespace corvane
