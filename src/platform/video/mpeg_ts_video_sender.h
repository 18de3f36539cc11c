// Network video as an MPEG transport stream with H.264, served over TCP. The stream's name is its service name.
// Viewers are dropped when the name, the size or the rate changes.
#pragma once

#include <optional>

#include "platform/video/network_video_sender.h"
#include "platform/video/video_stream_server.h"

namespace corvane {

class MpegTsVideoSender final : public NetworkVideoSender, public LifetimeOwner {
public:
    static constexpr int Port = 3344;

    struct Screen {
        std::function<PictureSize()> Size;
        // Null when there is nothing to see.
        std::function<std::shared_ptr<Texture>()> Grab;
    };

    MpegTsVideoSender(std::string listenAddress, Screen screen)
        : listenAddress(std::move(listenAddress)), screen(std::move(screen)) {}

    void Update() override;
    PictureSize ScreenSize() const override { return screen.Size(); }

private:
    void Show(std::shared_ptr<Texture> picture);

    std::string listenAddress;
    Screen screen;
    std::optional<VideoStreamServer> server;
    // Frame time, counted in frames of the stream.
    std::int64_t capturedFrame = -1;
};

}  // namespace corvane
