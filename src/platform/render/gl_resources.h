// The renderer's copies of meshes and textures: uploaded on first use or ahead of it, again when they change, and freed
// after them.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/graphics/cubemap.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "platform/render/gl_objects.h"

namespace corvane {

// What a scene is drawn into before it becomes the picture of one render texture.
struct SceneBuffers {
    struct Layout {
        glm::ivec2 Size;
        GLenum Format;
        int Samples;
        // Whether the colours go to a surface of their own, for a last pass to read.
        bool HasSurface;

        bool operator==(const Layout&) const = default;
    };

    explicit SceneBuffers(const Layout& layout);

    Layout Shape;
    std::optional<GlSurface> Surface;
    GlRenderbuffer Depth;
    GlRenderbuffer MultisampledColor;
    GlFramebuffer Framebuffer;
};

class GlResources {
public:
    void Bind(const Mesh& mesh);
    // In place of the bound mesh's own, until it is bound again.
    void BindIndices(std::span<const std::uint32_t> indices);
    GLuint TextureOf(const Texture& texture);
    GLuint TextureOf(const Cubemap& cubemap);
    const GlSurface& SurfaceOf(const RenderTexture& texture);
    SceneBuffers& SceneBuffersOf(const RenderTexture& texture, const SceneBuffers::Layout& layout);
    // Uploads a mesh, a picture or a reflection map that is not on the device yet, or has changed since; false if none.
    bool Prepare(const GraphicsResource& resource);

    void FreeUnused();

private:
    struct MeshCopy {
        std::uint64_t Revision = 0;
        GlVertexArray VertexArray;
        std::array<GlBuffer, 6> Attributes;
        GlBuffer Indices;
    };
    struct TextureCopy {
        std::uint64_t Revision = 0;
        GlTexture Texture;
    };
    struct TargetCopy {
        std::optional<GlSurface> Surface;
        std::optional<SceneBuffers> Scene;
    };
    template <class Copy>
    using Copies = std::map<std::weak_ptr<const void>, Copy, std::owner_less<>>;

    Copies<MeshCopy> meshes;
    Copies<TextureCopy> textures;
    Copies<TargetCopy> targets;
    std::optional<GlBuffer> passingIndices;
};

}  // namespace corvane
