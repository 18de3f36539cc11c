/*
 * Creates an OpenGL ES 3 context through EGL on Mesa's surfaceless platform, so that no window or
 * display server is needed. With no surface to draw on, drawing has to go into framebuffer
 * objects. Failures during setup or switching are thrown with the EGL error code.
 */
#include "platform/render/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace corvane {
namespace {

// eglGetError tells of the latest EGL call on this thread, so the check must follow its call
// directly.
void Require(bool succeeded, const char* step) {
    if (!succeeded) {
        throw std::runtime_error(
            fmt::format("Off-screen drawing failed to {} (EGL error {:#x}).", step, eglGetError()));
    }
}

class OffscreenContext final : public GlContext {
public:
    OffscreenContext() {
        Require(eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API), "start");
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        Require(context != EGL_NO_CONTEXT, "create an OpenGL ES 3 context");
    }

    // The display stays initialised: it is the process's, and other contexts may be using it.
    ~OffscreenContext() override {
        // A context that is still current would outlive its destruction until it is released.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    void MakeCurrent() override {
        // The current context belongs to the calling thread; one already in place is kept, which
        // saves a needless switch.
        if (eglGetCurrentContext() == context) return;
        Require(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "use its context");
    }

private:
    // Fetched before the constructor's body runs; if there is none, eglInitialize fails and the
    // constructor throws.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen() {
    return std::make_unique<OffscreenContext>();
}

}  // namespace corvane
