// A texture that a camera draws into. Its pixels stay with the renderer until they are read back.
#pragma once

#include "engine/graphics/render_device.h"
#include "engine/graphics/texture.h"
#include "engine/streams/event.h"

namespace corvane {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);

    // The picture is lost until it is drawn again.
    void Resize(int width, int height);

    // Enabled cameras leave a paused texture alone: for one that nobody can see at the moment.
    bool IsPaused() const { return isPaused; }
    void SetPaused(bool paused) { isPaused = paused; }

    RenderCounters Draw(const Frame& frame);
    const Event<>& OnDrawn() const { return drawn; }

    // Waits for the drawing to finish. Without a renderer every pixel is transparent black.
    std::shared_ptr<Texture> ReadPixels() const;
    // Calls back in a later frame, with null when the pixels could not be read.
    void RequestPixels(corvane::Lifetime lifetime, std::function<void(std::shared_ptr<Texture>)> done) const;

private:
    bool isPaused = false;
    Event<> drawn;
};

}  // namespace corvane
