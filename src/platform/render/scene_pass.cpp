/*
 * Draws one frame's items and sky into whatever framebuffer is bound, and counts the work. Opaque
 * items come first, then the sky where there is no plain background, then transparent items
 * blended over both. For each item a program variant is chosen from its shader, material and mesh,
 * its uniforms are set, and its triangles are drawn with the right culling. Values that hold for
 * the whole frame are set once in each program used. The order of the steps in Draw matters, since
 * depth writing and blending are switched between them.
 */
#include "platform/render/scene_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/graphics/material.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_resources.h"

namespace corvane {
namespace {

// Unit 0 stays free for uploads, and material textures start after the reflection map, so neither
// displaces it.
constexpr int ReflectionUnit = 1;
constexpr int FirstMaterialUnit = 2;
constexpr float AdditiveBlend = 2;
constexpr float CullNone = 0;
constexpr float CullFront = 1;
// 2048 triangles; smaller ranges are drawn in their own order.
constexpr std::size_t FewestSortedIndices = 3 * 2048;
// 64 triangles. It must be a multiple of 3, or runs would cut triangles apart.
constexpr std::size_t RunLength = 3 * 64;

// Shading costs the most, and is saved for whatever is drawn after what hides it. A large mesh hides much of itself, so
// its triangles are put in order too: in runs, which keeps those together that share vertices.
std::vector<std::uint32_t> NearToFar(std::span<const std::uint32_t> indices, std::span<const Vector3> positions,
                                     Vector3 eye) {
    std::vector<std::pair<float, std::span<const std::uint32_t>>> runs;
    for (std::size_t first = 0; first < indices.size(); first += RunLength) {
        const auto run = indices.subspan(first, std::min(RunLength, indices.size() - first));
        // Three vertices stand for the whole run: an estimate is enough, as it decides only the
        // order of drawing.
        const Vector3 middle = (positions[run.front()] + positions[run[run.size() / 2]] + positions[run.back()]) / 3.f;
        // An object that is scaled to nothing has no place for the eye, and not-a-number cannot be sorted.
        runs.emplace_back(std::fmax(glm::distance(middle, eye), 0.f), run);
    }
    std::ranges::sort(runs, {}, [](const auto& run) { return run.first; });

    // Those that face away fill the list from its end, and so come last.
    std::vector<std::uint32_t> sorted(indices.size());
    std::size_t front = 0, back = sorted.size();
    for (const auto& [distance, run] : runs) {
        for (std::size_t at = 0; at + 2 < run.size(); at += 3) {
            const Vector3 &a = positions[run[at]], &b = positions[run[at + 1]], &c = positions[run[at + 2]];
            const bool facesEye = glm::dot(glm::cross(b - a, c - a), eye - a) > 0;
            // Triangles that face the eye are written from the front, the others from the back,
            // until the two meet. If A and C of the sorted A, B, C, D face the eye, the result is
            // A, C, D, B.
            std::copy_n(&run[at], 3, &sorted[facesEye ? std::exchange(front, front + 3) : back -= 3]);
        }
    }
    return sorted;
}

}  // namespace

ScenePass::ScenePass(const Frame& frame, const Matrix4& projection, bool hdr, GlPrograms& programs,
                     GlResources& resources)
    : frame(frame), projection(projection), hdr(hdr), programs(programs), resources(resources), environment(frame) {}

RenderCounters ScenePass::Draw() {
    const Color background = frame.Background.value_or(Color{0, 0, 0, 1});
    // Colours are stored multiplied by their alpha, as the blending below expects: a red of 0.8 at
    // alpha 0.5 is cleared to 0.4.
    glClearColor(background.R * background.A, background.G * background.A, background.B * background.A, background.A);
    // glClear obeys the depth mask, which the previous scene left off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawItems(false);

    glDepthMask(GL_FALSE);
    // Drawn after the opaque items, so that the depth test can spare the pixels they cover, and
    // before the transparent ones, which must blend over it.
    if (!frame.Background) DrawSky();
    glEnable(GL_BLEND);
    // A source alpha of 1 replaces what lies behind, and 0 adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawItems(true);

    // The resolving pass draws its triangle without setting these itself.
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
    glBindVertexArray(0);
    return counters;
}

bool ScenePass::IsTransparent(const DrawItem& item) const {
    // A replacement shader makes every item opaque, whatever its material says.
    return !frame.ReplacementShader && item.Material->GetFloat("_Surface") > 0;
}

const Shader& ScenePass::ShaderOf(const DrawItem& item) const {
    return frame.ReplacementShader ? *frame.ReplacementShader : item.Material->Shader();
}

// A software rasteriser runs both sides of a branch, so whatever is costly and often unused is compiled out.
std::string ScenePass::DefinesFor(const DrawItem& item) const {
    const Material& material = *item.Material;
    const Shader& shader = ShaderOf(item);
    const MeshData& mesh = item.Mesh->Data();
    const auto isOn = [&](std::string_view property) {
        // A replacement shader may lack the property, and then the material's value does not
        // count.
        return shader.Properties.contains(property) && material.GetFloat(property) > 0;
    };
    const auto isShown = [&](std::string_view color) { return material.GetColor(color).A > 0; };
    const auto occlusion = material.GetTexture("_OcclusionMap");
    const std::pair<const char*, bool> switches[] = {
        {"HDR ", hdr && shader.IsLit},
        {"REFLECTION_MAP ", frame.Reflection && shader.IsLit},
        {"DIRECT_LIGHT ", frame.Light && shader.IsLit},
        {"VERTEX_COLORS ", !mesh.Colors.empty() && !frame.ReplacementShader},
        {"BLEND_SHAPE ", !mesh.BlendShape.PositionDeltas.empty()},
        {"TRANSPARENT ", IsTransparent(item)},
        {"CUT_OUT ", isOn("_Cutoff")},
        {"CLEAR_COAT ", shader.Program == "lit" && isOn("_CoatMask")},
        {"PAINT_KEY ", shader.Program == "car_paint" && isShown("_PaintKey")},
        {"OCCLUSION_IN_METALLIC_MAP ", occlusion && occlusion == material.GetTexture("_MetallicGlossMap")},
        {"EFFECTS ", isOn("_FresnelEmission") || isShown("_FPColorIn") || isShown("_FPColorOut")},
        {"DISSOLVE ", material.Visibility() < 1},
        {"GLOWING_EDGE ", material.Visibility() < 1 && shader.IsTransition},
    };
    std::string defines;
    // Each name carries its own space, which separates it both in the program's key and for the
    // compiler. The fixed order keeps equal choices on one key.
    for (const auto& [name, on] : switches) defines += on ? name : "";
    for (const auto& [property, value] : shader.Properties) {
        // Only textures that are set count: a filled _OcclusionMap yields HAS_OcclusionMap.
        if (std::holds_alternative<std::shared_ptr<Texture>>(value) && material.GetTexture(property)) {
            defines += "HAS" + property + ' ';
        }
    }
    return defines;
}

const GlProgram& ScenePass::UseProgram(std::string_view vertex, std::string_view fragment, const std::string& defines) {
    const GlProgram& program = programs.Get(vertex, fragment, defines);
    program.Use();
    // Uniforms stay with their program, so these are set only when this pass first uses it. The
    // set holds addresses, which works because GlPrograms does not move its programs.
    if (preparedPrograms.insert(&program).second) {
        program.Set("viewProjection", projection * frame.View);
        program.Set("cameraPosition", frame.CameraPosition);
        environment.SetUniforms(program);
        if (frame.Reflection)
            program.SetTexture("reflectionMap", ReflectionUnit, resources.TextureOf(*frame.Reflection));
    }
    return program;
}

void ScenePass::DrawItems(bool transparent) {
    std::multimap<std::pair<float, float>, const DrawItem*> ordered;
    for (const DrawItem& item : frame.Items) {
        if (IsTransparent(item) != transparent) continue;
        // The floor goes last, when the vehicle on it has taken its pixels.
        const bool isFloor = !transparent && ShaderOf(item).Program == "ground";
        // Infinity puts the floor last only among items with the same queue offset, which is
        // compared first.
        const float distance = isFloor ? INFINITY : glm::distance(item.SortPoint, frame.CameraPosition);
        // Negative distances turn the order round for blending: items at 2 and 5 get -2 and -5, so
        // the farther is drawn first. The multimap keeps items whose keys are equal.
        ordered.emplace(std::pair(item.Material->GetFloat("_QueueOffset"), transparent ? -distance : distance), &item);
    }
    for (const auto& [order, item] : ordered) Draw(*item);
}

void ScenePass::Draw(const DrawItem& item) {
    const GlProgram& program = UseProgram("surface", ShaderOf(item).Program, DefinesFor(item));
    SetProperties(program, item);
    program.Set("model", item.Model);
    // Keeps normals at right angles to their surface under uneven scaling, where the model matrix
    // itself would tilt them.
    program.Set("normalMatrix", glm::inverseTranspose(glm::mat3(item.Model)));
    program.Set("blendShapeWeight", item.BlendShapeWeight);
    program.Set("opacity", item.Opacity);
    program.Set("covering", IsTransparent(item) && item.Material->GetFloat("_Blend") == AdditiveBlend ? 0.f : 1.f);

    // Front faces run clockwise in the engine's left-handed space, but the picture is drawn upside down.
    glFrontFace(glm::determinant(glm::mat3(item.Model)) < 0 ? GL_CW : GL_CCW);
    const float cull = item.Material->GetFloat("_Cull");
    if (cull != CullNone) {
        DrawTriangles(item, cull == CullFront ? GL_FRONT : GL_BACK);
    } else if (IsTransparent(item) && ShaderOf(item).IsLit) {
        // The far windows of a cabin must be there before the near ones tint them.
        DrawTriangles(item, GL_FRONT);
        DrawTriangles(item, GL_BACK);
    } else {
        DrawTriangles(item, GL_NONE);
    }
}

void ScenePass::DrawTriangles(const DrawItem& item, unsigned culledFace) {
    if (culledFace == GL_NONE) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(culledFace);
    }
    const MeshData& mesh = item.Mesh->Data();
    // An index outside the mesh's list throws std::out_of_range.
    auto [first, count] = mesh.SubMeshes.at(item.SubMesh);
    resources.Bind(*item.Mesh);
    // Transparent items keep their order, because with blending it changes the picture.
    if (count >= FewestSortedIndices && ShaderOf(item).IsLit && !IsTransparent(item)) {
        // The eye is taken into the mesh's own space, which costs one inverse instead of
        // transforming every position.
        const Vector3 eye = glm::inverse(item.Model) * Vector4(frame.CameraPosition, 1);
        // Must follow Bind, which would put the mesh's own index buffer back.
        resources.BindIndices(NearToFar(std::span(mesh.Indices).subspan(first, count), mesh.Positions, eye));
        // The passing buffer holds this range alone, so it starts at 0. Otherwise a first of 300
        // becomes an offset of 1200 bytes below.
        first = 0;
    }
    // GL takes the offset into the bound index buffer as a pointer.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));  // NOLINT(performance-no-int-to-ptr)
    ++counters.DrawCalls;
    counters.Triangles += count / 3;
}

void ScenePass::SetProperties(const GlProgram& program, const DrawItem& item) {
    const Material& material = *item.Material;
    const Shader& shader = ShaderOf(item);
    int unit = FirstMaterialUnit;
    for (const auto& [name, declared] : shader.Properties) {
        // Properties that this variant was compiled without are skipped, and so take up no texture
        // unit.
        if (!program.Reads(name)) continue;
        if (std::holds_alternative<float>(declared)) {
            program.Set(name, material.GetFloat(name));
        } else if (std::holds_alternative<Vector4>(declared)) {
            program.Set(name, material.GetVector(name));
        } else if (std::holds_alternative<Color>(declared)) {
            const Color color = material.GetColor(name);
            // Lit shaders get their colours in linear form, except for the dissolving edge, which
            // is passed as it is stored.
            const bool asLight = shader.IsLit && name != "_DissolveEdgeColor";
            program.Set(name, asLight ? LinearOf(color) : Vector4(color.R, color.G, color.B, color.A));
        } else if (const auto texture = material.GetTexture(name)) {
            // TextureOf runs before SetTexture selects the unit, so an upload binds to unit 0 and
            // not over another texture of this item.
            program.SetTexture(name, unit++, resources.TextureOf(*texture));
        }
    }
}

void ScenePass::DrawSky() {
    const GlProgram& program = UseProgram("screen", "sky", "");
    // Reducing the view to 3 by 3 drops its translation, so the sky does not move with the camera.
    // The inverse leads from a point of the picture back to a direction, and undoes the mirroring
    // in the projection too.
    program.Set("clipToDirection", glm::inverse(projection * Matrix4(glm::mat3(frame.View))));
    glDisable(GL_CULL_FACE);
    // The triangle is drawn without vertex arrays, so no mesh's may stay bound.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counters.DrawCalls;
    ++counters.Triangles;
}

}  // namespace corvane
