// Owners of OpenGL objects. Each must be created and destroyed with the renderer's context current.
#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

namespace corvane {

// Holds one OpenGL name for exactly as long as the object lives. Copying is deleted because two
// owners would delete the same name twice, and there is no move either, so a container must build
// one in the place where it will stay.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Of the bound texture.
inline void SetSampling(GLint minification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// A texture that can be drawn into.
struct GlSurface {
    // Leaves the new texture and framebuffer bound, which a caller that is drawing elsewhere must
    // allow for. The storage is immutable, so another size needs another surface, and its contents
    // are undefined until the clear.
    GlSurface(glm::ivec2 size, GLenum format) : Size(size) {
        glBindTexture(GL_TEXTURE_2D, Texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Texture, 0);
        const GLfloat transparent[4] = {};
        glClearBufferfv(GL_COLOR, 0, transparent);
    }

    // The viewport is not part of a framebuffer's state, so it has to follow the switch.
    void Bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
        glViewport(0, 0, Size.x, Size.y);
    }

    glm::ivec2 Size;
    GlTexture Texture;
    GlFramebuffer Framebuffer;
};

}  // namespace corvane
