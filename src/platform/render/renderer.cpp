/*
 * Draws a frame into a render texture and hands the picture on: as bytes at once, as bytes later,
 * to another context or to a window. The scene goes straight into the picture where it can.
 * Otherwise it goes to a surface of its own, which Resolve filters, scales or averages into the
 * picture. Delayed reads wait in a queue that is polled from the engine's input phase. Apart from
 * Present, the public calls that use OpenGL first make the renderer's own context current.
 */
#include "platform/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/graphics/material.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_resources.h"
#include "platform/render/scene_pass.h"

namespace corvane {
namespace {

// A software rasteriser takes and frees tens of megabytes for every picture. Whenever they happen to lie at the end of
// the heap, the allocator would hand them back to the system each time, and frames would take three times as long.
void KeepFreedMemory() {
    // Up to 128 MiB of free memory may now stay at the end of the heap.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // Setting one threshold stops the other from growing by itself.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// Mirrors the picture, so that its top is row 0 as in every other texture, and shifts it for a refining pass.
Matrix4 ProjectionFor(const Frame& frame, glm::ivec2 size) {
    // Successive multiples of these spread evenly over a pixel.
    const Vector2 steps(0.7548777f, 0.5698403f);
    // Gives an offset from -0.5 to 0.5 of a pixel. Pass 0 gets none, and pass 1 gets about
    // (-0.245, -0.430).
    const Vector2 pixels = glm::fract(0.5f + steps * float(frame.Quality.Pass)) - 0.5f;
    // Clip space is 2 wide across the picture, so a pixel is 2 / size. A translation there is
    // multiplied by w, which the division takes out again, so near and far things shift alike.
    const Matrix4 shift = glm::translate(Matrix4(1), Vector3(2.f * pixels / Vector2(size), 0));
    return glm::scale(shift, Vector3(1, -1, 1)) * frame.Projection;
}

// The part of the picture, from -1 to 1, that holds anything but the sky, the floor and painted shadows, which have no
// edges.
Bounds EdgesOf(const Frame& frame) {
    const Bounds everything{.Extents = Vector3(1)};
    std::optional<Bounds> edges;
    for (const DrawItem& item : frame.Items) {
        const bool isShadow = item.Material->Shader().Program == "unlit" && item.Material->GetFloat("_QueueOffset") < 0;
        if (isShadow || item.Material->Shader().Program == "ground") continue;
        // The size only scales the shift, and pass 0 has none. CopyAllButEdges is reached in that
        // pass alone, so {1, 1} serves.
        const Matrix4 toClip = ProjectionFor(frame, {1, 1}) * frame.View * item.Model;
        const Bounds& box = item.Mesh->Bounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the minimum or maximum on each axis: corner 5 is
            // (1, 0, 1).
            const Vector3 side(corner & 1, corner >> 1 & 1, corner >> 2);
            const Vector4 clip = toClip * Vector4(box.Min() + box.Size() * side, 1);
            // A corner at or behind the eye has no usable projection, so the whole picture counts.
            // Written this way, the test also catches not-a-number.
            if (!(clip.w > 0)) return everything;
            const Bounds point{glm::clamp(Vector3(clip) / clip.w, -1.f, 1.f)};
            edges = edges.value_or(point).Including(point);
        }
    }
    return edges.value_or(Bounds());
}

// Copies the scene, and confines what is drawn next to where it has edges: filtering a pixel costs ten times a copy.
void CopyAllButEdges(const Frame& frame, const GlSurface& scene) {
    // Changes the reading side only: the picture stays bound for drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.Framebuffer);
    glBlitFramebuffer(0, 0, scene.Size.x, scene.Size.y, 0, 0, scene.Size.x, scene.Size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    const Bounds edges = EdgesOf(frame);
    // Maps -1 to 1 onto pixels with a margin of about two. On 800 pixels, a minimum of -0.5 with
    // extents of 0.25 covers 200 to 400, and gives a corner of 198 and a width of 205.
    const glm::ivec2 corner = (Vector2(edges.Min()) * 0.5f + 0.5f) * Vector2(scene.Size) - 2.f;
    const glm::ivec2 size = Vector2(edges.Extents) * Vector2(scene.Size) + 5.f;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

std::size_t ByteCount(const Texture& texture) {
    // Widened before multiplying, so that the product is not computed as int.
    return std::size_t(texture.Width()) * texture.Height() * Texture::BytesPerPixel;
}

}  // namespace

struct Renderer::PixelRequest {
    // Needs the context current. A fence that was never set is null, which glDeleteSync ignores.
    ~PixelRequest() { glDeleteSync(Fence); }

    GlBuffer Buffer;
    GLsync Fence = nullptr;
    std::size_t Size = 0;
    std::function<void(PixelBytes)> Done;
};

Renderer::Renderer(std::unique_ptr<GlContext> glContext)
    : context(std::move(glContext)),
      programs(std::make_unique<GlPrograms>()),
      resources(std::make_unique<GlResources>()) {
    KeepFreedMemory();
    // The programs and resources above are still empty and have made no OpenGL call, so this is
    // early enough.
    context->MakeCurrent();
    deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    deviceVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    supportsHdr = extensions.find("GL_EXT_color_buffer_float") != extensions.npos;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    glDisable(GL_DITHER);
    Engine::Current().On(FramePhase::Input).Subscribe(Lifetime(), [this] { CompleteRequests(); });
}

Renderer::~Renderer() {
    // The members are destroyed after this body, and their destructors delete OpenGL objects.
    context->MakeCurrent();
}

RenderCounters Renderer::Draw(const Frame& frame, RenderTexture& target) {
    context->MakeCurrent();
    // Deletes OpenGL objects, so it has to follow MakeCurrent.
    resources->FreeUnused();
    const FrameQuality& quality = frame.Quality;
    const bool hdr = quality.Hdr && supportsHdr;
    const GlSurface& picture = resources->SurfaceOf(target);
    // At least 1 by 1, however small the scale. A picture of 1920 by 1080 at scale 0.5 is drawn at
    // 960 by 540, and then needs resolving to reach its full size.
    const glm::ivec2 size = glm::max(glm::ivec2(Vector2(picture.Size) * quality.Scale), 1);
    const bool needsResolve = hdr || quality.SmoothEdges || quality.Pass > 0 || size != picture.Size;
    const int samples = std::clamp(quality.Samples, 1, maxSamples);
    const SceneBuffers& buffers =
        resources->SceneBuffersOf(target, {size, GLenum(hdr ? GL_RGBA16F : GL_RGBA8), samples, needsResolve});
    const GlSurface& scene = needsResolve && buffers.Surface ? *buffers.Surface : picture;

    // Asking for the surfaces above may have bound others, so the framebuffer is bound only now.
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.Framebuffer);
    if (samples == 1) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene.Texture, 0);
    glViewport(0, 0, size.x, size.y);
    const RenderCounters counters = ScenePass(frame, ProjectionFor(frame, size), hdr, *programs, *resources).Draw();

    if (samples > 1) {
        // Leaves the multisampled buffers bound for reading. Such a blit needs equal formats and
        // sizes on both sides, and they are: HDR or another size always gives the scene its own
        // surface.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.Framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (needsResolve) Resolve(frame, hdr, scene, picture);
    glFlush();
    return counters;
}

bool Renderer::Prepare(const GraphicsResource& resource) {
    context->MakeCurrent();
    return resources->Prepare(resource);
}

void Renderer::Resolve(const Frame& frame, bool hdr, const GlSurface& scene, const GlSurface& picture) {
    const int pass = frame.Quality.Pass;
    const std::string defines =
        std::string(hdr ? "HDR " : "") + (frame.Quality.SmoothEdges && pass == 0 ? "SMOOTH_EDGES " : "");
    const GlProgram& program = programs->Get("screen", "resolve", defines);
    program.Use();
    program.SetTexture("scene", 1, scene.Texture);
    program.Set("texel", 1.f / Vector2(scene.Size));
    picture.Bind();
    if (pass > 0) {
        glEnable(GL_BLEND);
        // Keeps a running average. Pass 1 weighs 1/2 and pass 2 weighs 1/3, so after three passes
        // each has contributed a third. The picture must still hold the earlier passes.
        glBlendColor(0, 0, 0, 1.f / float(pass + 1));
        glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    } else if (!hdr && scene.Size == picture.Size) {
        // Here smoothing is the only reason for resolving, so pixels away from edges can be copied
        // as they are.
        CopyAllButEdges(frame, scene);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    // Left on, the scissor would also confine later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

RenderDevice::PixelBytes Renderer::ReadPixels(const RenderTexture& texture) {
    context->MakeCurrent();
    PixelBytes pixels(ByteCount(texture));
    resources->SurfaceOf(texture).Bind();
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Renderer::RequestPixels(const RenderTexture& texture, std::function<void(PixelBytes)> done) {
    context->MakeCurrent();
    resources->SurfaceOf(texture).Bind();
    PixelRequest& request = requests.emplace_back();
    request.Size = ByteCount(texture);
    request.Done = std::move(done);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, request.Buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, request.Size, nullptr, GL_STREAM_READ);
    // With a pack buffer bound, the null pointer is an offset into it, and the call need not wait
    // for the drawing.
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // While it is bound, ReadPixels would have its address taken for an offset.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    request.Fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The later check does not flush, so without this the fence might never reach the device.
    glFlush();
}

void Renderer::CompleteRequests() {
    // A callback may make the next request, which must wait for the next call.
    for (std::size_t left = requests.size(); left > 0; --left) {
        // A callback in the previous round may have made another context current.
        context->MakeCurrent();
        PixelRequest& request = requests.front();
        // Only asks, without waiting. The first unfinished request stops the round, so callbacks
        // run in the order of the requests.
        if (glClientWaitSync(request.Fence, 0, 0) == GL_TIMEOUT_EXPIRED) return;
        PixelBytes pixels;
        glBindBuffer(GL_PIXEL_PACK_BUFFER, request.Buffer);
        if (const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, request.Size, GL_MAP_READ_BIT)) {
            const auto* bytes = static_cast<const std::uint8_t*>(mapped);
            pixels.assign(bytes, bytes + request.Size);
            glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        }
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        const auto done = std::move(request.Done);
        requests.pop_front();
        // Called last, with the request already removed, so that it may add others. If the buffer
        // could not be mapped, it receives no bytes.
        done(std::move(pixels));
    }
}

unsigned Renderer::Share(const RenderTexture& texture) {
    context->MakeCurrent();
    const GLuint name = resources->SurfaceOf(texture).Texture;
    glFinish();
    return name;
}

void Renderer::Present(const RenderTexture& texture, unsigned framebuffer, int width, int height) {
    resources->SurfaceOf(texture).Bind();
    // Changes the drawing side only. The swapped heights in the blit turn the picture over, as its
    // top is row 0 while a window's row 0 is at the bottom.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, texture.Width(), texture.Height(), 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace corvane
