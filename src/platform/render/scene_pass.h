// Draws one frame's items and its background into the bound framebuffer: opaque items from near to far, the sky where
// they left room, then transparent items from far to near.
#pragma once

#include <set>
#include <string>

#include "engine/graphics/frame.h"
#include "engine/graphics/render_device.h"
#include "platform/render/environment_light.h"

namespace corvane {

class GlPrograms;
class GlResources;

class ScenePass {
public:
    ScenePass(const Frame& frame, const Matrix4& projection, bool hdr, GlPrograms& programs, GlResources& resources);

    RenderCounters Draw();

private:
    bool IsTransparent(const DrawItem& item) const;
    const Shader& ShaderOf(const DrawItem& item) const;
    std::string DefinesFor(const DrawItem& item) const;
    const GlProgram& UseProgram(std::string_view vertex, std::string_view fragment, const std::string& defines);
    void DrawItems(bool transparent);
    void Draw(const DrawItem& item);
    void DrawTriangles(const DrawItem& item, unsigned culledFace);
    void SetProperties(const GlProgram& program, const DrawItem& item);
    void DrawSky();

    const Frame& frame;
    Matrix4 projection;
    bool hdr;
    GlPrograms& programs;
    GlResources& resources;
    EnvironmentLight environment;
    std::set<const GlProgram*> preparedPrograms;
    RenderCounters counters;
};

}  // namespace corvane
