// Serves pictures as H.264 to whoever connects. Each viewer has a thread and an encoder of its own, so nothing is
// encoded while nobody watches, and a slow viewer holds up nobody else.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace corvane {

enum class StreamProtocol { Rtmp, MpegTsOverTcp };

struct VideoStreamSettings {
    StreamProtocol Protocol = StreamProtocol::Rtmp;
    // The dotted address and the port to listen on.
    std::string Address;
    int Port = 0;
    std::string Name;
    // Even numbers. Pictures of another size are scaled.
    int Width = 0;
    int Height = 0;
    int FrameRate = 30;

    bool operator==(const VideoStreamSettings&) const = default;
};

class VideoStreamServer final {
public:
    static constexpr int MaxViewers = 4;

    // A port that is taken is logged once, and tried until it is free.
    explicit VideoStreamServer(VideoStreamSettings settings);
    // Drops the viewers.
    ~VideoStreamServer();

    const VideoStreamSettings& Settings() const;
    bool HasViewers() const;

    // The picture is sent at the frame rate until another replaces it, and must not be changed meanwhile. The text
    // travels with each frame, as unregistered user data.
    void Show(std::shared_ptr<const Texture> picture, std::string metadata = {});

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

}  // namespace corvane
