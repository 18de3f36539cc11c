// An OpenGL ES 3 context for the renderer to draw with.
#pragma once

#include <memory>

namespace corvane {

class GlContext {
public:
    // One that needs no display. Throws std::runtime_error where the system has none to give.
    static std::unique_ptr<GlContext> CreateOffscreen();

    virtual ~GlContext() = default;

    virtual void MakeCurrent() = 0;
};

}  // namespace corvane
