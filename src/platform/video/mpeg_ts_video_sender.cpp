/*
 * Each call of Update first brings the server in line with the fields, then hands it a picture,
 * but only if somebody watches and the stream's next frame is due.
 */
#include "platform/video/mpeg_ts_video_sender.h"

#include "engine/time/clock.h"

namespace corvane {

void MpegTsVideoSender::Update() {
    const PictureSize size = IsEnabled ? FrameSize() : PictureSize(0);
    if (size.x == 0 || size.y == 0) return server.reset();
    const VideoStreamSettings settings{
        StreamProtocol::MpegTsOverTcp, listenAddress, Port, StreamName, size.x, size.y, TargetFrameRate};
    if (!server || server->Settings() != settings) server.emplace(settings);
    if (!server->HasViewers()) return server->Show(nullptr);

    // At 30 frames a second, 2.05 s falls into frame 61, which is captured once however often
    // Update runs within it.
    const auto frame = static_cast<std::int64_t>(Clock::FrameTime().count() * TargetFrameRate);
    if (std::exchange(capturedFrame, frame) == frame) return;
    if (MethodInEffect() == CaptureMethod::Texture) {
        SourceTexture->RequestPixels(Lifetime(), [this](auto picture) { Show(std::move(picture)); });
    } else {
        Show(screen.Grab());
    }
}

void MpegTsVideoSender::Show(std::shared_ptr<Texture> picture) {
    // Requested pixels may arrive after the server has been closed.
    if (server && picture) server->Show(std::move(picture), Metadata);
}

}  // namespace corvane
