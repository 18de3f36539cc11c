// What the engine asks of a renderer. Without one nothing is drawn and everything else runs.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace corvane {

struct Frame;
class GraphicsResource;
class RenderTexture;

struct RenderCounters {
    int DrawCalls = 0;
    int Triangles = 0;
};

class RenderDevice {
public:
    // RGBA8 rows from the top; empty when they could not be read.
    using PixelBytes = std::vector<std::uint8_t>;

    // The one that exists, or null.
    static RenderDevice* Current() { return current; }

    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    virtual ~RenderDevice() { current = nullptr; }

    virtual RenderCounters Draw(const Frame& frame, RenderTexture& target) = 0;
    // Copies a mesh or a picture to the device ahead of the frame that first draws it, which then has less to do.
    // False when there was nothing to copy.
    virtual bool Prepare(const GraphicsResource& resource) = 0;
    virtual PixelBytes ReadPixels(const RenderTexture& texture) = 0;
    // Never blocks; `done` is called in a later frame.
    virtual void RequestPixels(const RenderTexture& texture, std::function<void(PixelBytes)> done) = 0;

protected:
    RenderDevice() { current = this; }

private:
    static inline RenderDevice* current = nullptr;
};

}  // namespace corvane
