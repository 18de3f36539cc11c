// Shows an RTMP stream, always at its newest picture: a thread decodes all that arrives, and what the frame loop has
// not shown by the time the next picture is ready is dropped.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/render_texture.h"
#include "engine/streams/event.h"

namespace corvane {

class ILiveStreamPlayer {
public:
    virtual ~ILiveStreamPlayer() = default;

    virtual void Open(const std::string& url) = 0;
    virtual void Close() = 0;
    // From Open until the stream is closed, ends or fails.
    virtual bool IsOpen() const = 0;
    virtual bool HasVideo() const = 0;

    // Always the same texture. It is black from Open until the first picture.
    virtual const std::shared_ptr<RenderTexture>& Picture() const = 0;

    // With the first picture, or once it is clear that the stream has none.
    Event<> Started;
    // The stream is over.
    Event<std::string> Error;
};

class LiveStreamPlayer final : public ILiveStreamPlayer, public LifetimeOwner {
public:
    LiveStreamPlayer();
    ~LiveStreamPlayer() override;

    void Open(const std::string& url) override;
    void Close() override;
    bool IsOpen() const override { return receiver != nullptr; }
    bool HasVideo() const override { return hasVideo; }
    const std::shared_ptr<RenderTexture>& Picture() const override { return picture; }

private:
    class Receiver;

    void Update();

    std::shared_ptr<RenderTexture> picture = std::make_shared<RenderTexture>(1, 1);
    std::unique_ptr<Receiver> receiver;
    bool hasVideo = false;
};

}  // namespace corvane
