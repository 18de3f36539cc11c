/*
 * Passes drawing and pixel reads on to the current render device, with a fallback for when there
 * is none. A draw marks the texture as changed before it notifies the OnDrawn listeners, so they
 * already see the new revision. Without a device neither happens.
 */
#include "engine/graphics/render_texture.h"

#include "engine/engine.h"

namespace corvane {
namespace {

constexpr TextureOptions Flat{TextureWrap::Clamp, false};

}  // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, Flat) {}

void RenderTexture::Resize(int width, int height) {
    // Setting the same size again keeps the picture.
    if (width != Width() || height != Height()) SetSize(width, height);
}

RenderCounters RenderTexture::Draw(const Frame& frame) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return {};
    const RenderCounters counters = device->Draw(frame, *this);
    MarkChanged();
    drawn.Emit();
    return counters;
}

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return std::make_shared<Texture>(Width(), Height(), Rgba8{}, Flat);
    return std::make_shared<Texture>(Width(), Height(), device->ReadPixels(*this), Flat);
}

void RenderTexture::RequestPixels(corvane::Lifetime lifetime,
                                  std::function<void(std::shared_ptr<Texture>)> done) const {
    // The size is taken now, because the texture may be resized before the pixels arrive.
    auto deliver = [=, width = Width(), height = Height()](RenderDevice::PixelBytes pixels) {
        if (lifetime.HasEnded()) return;
        done(pixels.empty() ? nullptr : std::make_shared<Texture>(width, height, std::move(pixels), Flat));
    };
    if (RenderDevice* device = RenderDevice::Current()) {
        device->RequestPixels(*this, std::move(deliver));
    } else {
        // Posted rather than called directly, so that done does not run inside this call. The
        // empty pixels become null.
        Engine::Current().Mailbox().Post([deliver] { deliver({}); });
    }
}

}  // namespace corvane
