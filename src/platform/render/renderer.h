// The OpenGL ES 3 forward renderer. While one exists, cameras draw through it. It needs the engine.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/graphics/render_device.h"
#include "engine/lifetime/lifetime.h"
#include "platform/render/gl_context.h"

namespace corvane {

class GlPrograms;
class GlResources;
struct GlSurface;

class Renderer final : public RenderDevice, public LifetimeOwner {
public:
    explicit Renderer(std::unique_ptr<GlContext> context = GlContext::CreateOffscreen());
    ~Renderer() override;

    RenderCounters Draw(const Frame& frame, RenderTexture& target) override;
    bool Prepare(const GraphicsResource& resource) override;
    PixelBytes ReadPixels(const RenderTexture& texture) override;
    void RequestPixels(const RenderTexture& texture, std::function<void(PixelBytes)> done) override;

    // As the driver reports them.
    const std::string& DeviceName() const { return deviceName; }
    const std::string& DeviceVersion() const { return deviceVersion; }

    // The OpenGL name of the texture, with all drawing into it finished, for a context that shares this one's objects.
    // It holds until the texture is resized or destroyed.
    unsigned Share(const RenderTexture& texture);
    // Copies the texture over the whole of a window's framebuffer, with the context current on that window.
    void Present(const RenderTexture& texture, unsigned framebuffer, int width, int height);

private:
    struct PixelRequest;

    void CompleteRequests();
    void Resolve(const Frame& frame, bool hdr, const GlSurface& scene, const GlSurface& picture);

    std::unique_ptr<GlContext> context;
    std::unique_ptr<GlPrograms> programs;
    std::unique_ptr<GlResources> resources;
    std::list<PixelRequest> requests;
    std::string deviceName;
    std::string deviceVersion;
    bool supportsHdr = false;
    int maxSamples = 1;
};

}  // namespace corvane
