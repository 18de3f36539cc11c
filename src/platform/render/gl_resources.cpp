/*
 * Keeps a device copy for each mesh, texture and render target, found by the resource's identity.
 * Asking for a copy creates it if need be, and uploads the data when the stored revision differs
 * from the resource's. Render targets have no data to upload; their storage is rebuilt when the
 * size or layout asked for changes. The calls bind objects as they work, so a caller must set up
 * its own framebuffer after asking for surfaces. The context must be current throughout, also for
 * freeing.
 */
#include "platform/render/gl_resources.h"

#include <utility>

namespace corvane {
namespace {

template <class Vector>
void UploadAttribute(GLuint location, std::span<const GlBuffer> buffers, const std::vector<Vector>& values) {
    // With the array disabled, the shader reads one constant value for every vertex. Both this and
    // the pointer set below are recorded in the bound vertex array, so the mesh's own must be
    // bound first.
    if (values.empty()) return glDisableVertexAttribArray(location);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[location]);
    glBufferData(GL_ARRAY_BUFFER, values.size() * sizeof(Vector), values.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(location, Vector::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(location);
}

GLint WrapMode(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Clamp: return GL_CLAMP_TO_EDGE;
        case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
        default: return GL_REPEAT;
    }
}

bool TakeChange(std::uint64_t& copied, const GraphicsResource& resource) {
    // Notes the new revision at once, so the caller has to upload when this returns true. With 3
    // copied and the resource at 4, the first call stores 4 and returns true, and the next returns
    // false.
    return std::exchange(copied, resource.Revision()) != resource.Revision();
}

template <class Copies>
bool IsCopied(const Copies& copies, const GraphicsResource& resource) {
    const auto found = copies.find(resource.Identity());
    return found != copies.end() && found->second.Revision == resource.Revision();
}

}  // namespace

SceneBuffers::SceneBuffers(const Layout& layout) : Shape(layout) {
    // Creating the surface binds its framebuffer, so this must come before the binding below.
    if (layout.HasSurface) Surface.emplace(layout.Size, layout.Format);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Even 1 would ask for a multisampled buffer, and a framebuffer that mixes one with an
        // ordinary texture is incomplete. So a single sample is requested as 0.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, layout.Samples > 1 ? layout.Samples : 0, format,
                                         layout.Size.x, layout.Size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // With one sample no colour is attached here: Renderer::Draw attaches the texture that the
    // scene goes to.
    if (layout.Samples > 1) attach(MultisampledColor, layout.Format, GL_COLOR_ATTACHMENT0);
}

void GlResources::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes[mesh.Identity()];
    glBindVertexArray(copy.VertexArray);
    // The index buffer binding belongs to the vertex array. Binding it each time undoes what
    // BindIndices left there for an earlier draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices);
    if (TakeChange(copy.Revision, mesh)) {
        const MeshData& data = mesh.Data();
        // The locations are those of surface.vert.
        UploadAttribute(0, copy.Attributes, data.Positions);
        UploadAttribute(1, copy.Attributes, data.Normals);
        UploadAttribute(2, copy.Attributes, data.Uvs);
        UploadAttribute(3, copy.Attributes, data.Colors);
        UploadAttribute(4, copy.Attributes, data.BlendShape.PositionDeltas);
        UploadAttribute(5, copy.Attributes, data.BlendShape.NormalDeltas);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.Indices).size_bytes(), data.Indices.data(),
                     GL_STATIC_DRAW);
    }
}

void GlResources::BindIndices(std::span<const std::uint32_t> indices) {
    if (!passingIndices) passingIndices.emplace();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *passingIndices);
    // Gives the buffer new storage on each call, so draws already issued keep the indices they
    // were given.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

GLuint GlResources::TextureOf(const Texture& texture) {
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
        // Creating a surface binds it, and a scene is being drawn into another.
        const auto found = targets.find(drawn->Identity());
        // Name 0 is no texture: a target that was never drawn is not created here.
        if (found == targets.end()) return 0;
        const auto& surface = found->second.Surface;
        return surface ? GLuint(surface->Texture) : 0;
    }
    TextureCopy& copy = textures[texture.Identity()];
    if (TakeChange(copy.Revision, texture)) {
        glBindTexture(GL_TEXTURE_2D, copy.Texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        const TextureOptions& options = texture.Options();
        if (options.MipMaps) glGenerateMipmap(GL_TEXTURE_2D);
        // Without mipmaps the filter must not ask for them, or the texture would be incomplete and
        // sample as black.
        SetSampling(options.MipMaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, WrapMode(options.Wrap));
    }
    return copy.Texture;
}

GLuint GlResources::TextureOf(const Cubemap& cubemap) {
    TextureCopy& copy = textures[cubemap.Identity()];
    if (TakeChange(copy.Revision, cubemap)) {
        const CubemapData& data = cubemap.Data();
        glBindTexture(GL_TEXTURE_2D, copy.Texture);
        glTexStorage2D(GL_TEXTURE_2D, CubemapData::LevelCount, GL_RGBA8, data.Size, data.Size);
        for (int level = 0; level < CubemapData::LevelCount; ++level) {
            // Each level has half the side of the one before: a Size of 256 gives 256, 128, 64 and
            // so on.
            const int side = data.Size >> level;
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE,
                            data.Levels[level].data());
        }
        SetSampling(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    }
    return copy.Texture;
}

const GlSurface& GlResources::SurfaceOf(const RenderTexture& texture) {
    auto& surface = targets[texture.Identity()].Surface;
    const glm::ivec2 size(texture.Width(), texture.Height());
    // A replaced surface starts out transparent, and its old texture name is gone. References to a
    // surface therefore hold only until the render texture changes size or is freed.
    if (!surface || surface->Size != size) surface.emplace(size, GL_RGBA8);
    return *surface;
}

SceneBuffers& GlResources::SceneBuffersOf(const RenderTexture& texture, const SceneBuffers::Layout& layout) {
    auto& scene = targets[texture.Identity()].Scene;
    // Any difference in the layout rebuilds all the buffers, so switching one target between
    // layouts on every frame would allocate each time.
    if (!scene || scene->Shape != layout) scene.emplace(layout);
    return *scene;
}

bool GlResources::Prepare(const GraphicsResource& resource) {
    if (const auto* mesh = dynamic_cast<const Mesh*>(&resource)) {
        if (IsCopied(meshes, resource)) return false;
        Bind(*mesh);
        // Otherwise a later index buffer binding would be recorded in this mesh's vertex array.
        glBindVertexArray(0);
        return true;
    }
    // A render texture gets its pictures from drawing.
    if (dynamic_cast<const RenderTexture*>(&resource)) return false;
    if (const auto* texture = dynamic_cast<const Texture*>(&resource)) {
        if (IsCopied(textures, resource)) return false;
        TextureOf(*texture);
        return true;
    }
    if (const auto* cubemap = dynamic_cast<const Cubemap*>(&resource)) {
        if (IsCopied(textures, resource)) return false;
        TextureOf(*cubemap);
        return true;
    }
    return false;
}

void GlResources::FreeUnused() {
    // The keys are weak pointers ordered by owner, and that order does not change when the owner
    // dies. So expired entries can still be found and erased, and a new resource cannot be taken
    // for an old one.
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
    std::erase_if(targets, isGone);
}

}  // namespace corvane
