/*
 * Builds the table of shaders and looks them up by name. Describe composes the property defaults
 * from shared groups through Join and appends a plain and a transition form of each shader, and
 * All keeps the result until the program ends. Find and Get search that one table, so what they
 * return stays valid, which a Material relies on because it stores only the shader's address.
 */
#include "engine/graphics/shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace corvane {
namespace {

// Where several groups name a property, the first one's default holds.
MaterialValues Join(std::initializer_list<MaterialValues> groups) {
    MaterialValues all;
    // Keys that are already present are skipped by insert, so the order of the groups decides, and
    // the more specific group has to come first.
    for (const MaterialValues& group : groups) all.insert(group.begin(), group.end());
    return all;
}

std::vector<Shader> Describe() {
    // A typed null rather than a missing entry: HasProperty then finds the property, and
    // Material::FromJson learns from it that a texture is expected.
    const std::shared_ptr<Texture> none;
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{1, 1, 1, 0};

    // These come after a shader's own groups, so they hold only where none of those names the
    // property.
    const MaterialValues common{{"_AnimationRatio", 1.f},
                                {"_inTransitionMode", 0.f},
                                {"_AlphaClip", 0.f},
                                {"_Surface", 0.f},
                                {"_Blend", 0.f},
                                {"_Cull", 2.f},
                                {"_QueueOffset", 0.f},
                                {"_BaseMap_ST", Vector4(1, 1, 0, 0)},
                                {"_RayCastObjectId", black}};
    const MaterialValues transition{{"_DissolveEdgeColor", Color{0.55f, 0.85f, 1, 1}}, {"_DissolveMap", none}};
    const MaterialValues transparent{{"_Surface", 1.f}};
    // Both values beat the common 0 and 2, so a shader with this group starts with "_Surface" at 1
    // and "_Cull" at 0.
    const MaterialValues sheet{{"_Surface", 1.f}, {"_Cull", 0.f}};
    const MaterialValues base{{"_BaseColor", white}, {"_BaseMap", none}};
    const MaterialValues emission{{"_EmissionColor", black}, {"_EmissionStrength", 1.f}, {"_EmissionMap", none}};
    const MaterialValues highlight{{"_FresnelColor", white}, {"_FresnelEmission", 0.f}};
    const MaterialValues flipBook{{"_FlipBookOverlayPattern", none},
                                  {"_FlipBookOverlayPower", 1.f},
                                  {"_FPOverlayHOffset", 1.f},
                                  {"_FPOverlayVOffset", 1.f},
                                  {"_FPOverlayTilingX", 1.f},
                                  {"_FPOverlayTilingY", 1.f},
                                  {"_FPColorIn", clear},
                                  {"_FPColorOut", clear}};
    const MaterialValues effects = Join({highlight, flipBook});
    // The "_Blend" of 2 likewise survives the later join with the common 0.
    const MaterialValues lightSource = Join({{{"_Color", white},
                                              {"_Alpha_Multiplier", 1.f},
                                              {"_SourcePosition", Vector4(0)},
                                              {"_SourceDirection", Vector4(0)},
                                              {"_Blend", 2.f}},
                                             sheet});
    const MaterialValues paint{{"_OcclusionMap", none},      {"_BaseColorAsEmissionRatio", 0.f},
                               {"_Metallic", 0.f},           {"_UseIndirectSpecularForBaseColor", 0.f},
                               {"_SmoothnessMin", 0.4f},     {"_SmoothnessMax", 0.6f},
                               {"_SparkleDensity", 5000.f},  {"_BumpScale", 0.f},
                               {"_CoatMask", 1.f},           {"_CoatSmoothness", 0.97f},
                               {"_HasCustomEdgeColor", 0.f}, {"_EdgeColor", white},
                               {"_EdgeBrightness", 1.f},     {"_EdgeSaturation", 1.f},
                               {"_FresnelPower", 4.f}};
    const MaterialValues livery{{"_PaintKey", clear}, {"_MetallicGlossMap", none}};
    const MaterialValues metalRough{{"_Metallic", 0.f}, {"_Roughness", 0.5f},       {"_MetallicGlossMap", none},
                                    {"_BumpMap", none}, {"_BumpScale", 1.f},        {"_OcclusionMap", none},
                                    {"_CoatMask", 0.f}, {"_CoatSmoothness", 0.97f}, {"_Cutoff", 0.f}};
    // "Glass" does not join the base group, so it has a "_BaseColor" but no "_BaseMap", and JSON
    // that sets the latter is an error.
    const MaterialValues glass{{"_BaseColor", Color{0.05f, 0.07f, 0.08f, 0.6f}}, {"_Smoothness", 0.98f}};
    // Has to precede emission in the join: "Lamp" then starts with an "_EmissionStrength" of 0
    // instead of 1.
    const MaterialValues lamp{{"_EmissionStrength", 0.f}, {"_Intensity", 4.f}};
    const MaterialValues ghost{{"_Color", white}, {"_FresnelScale", 1.f}, {"_FresnelPower", 2.f}};
    const MaterialValues sky{{"_ZenithColor", Color{0.6f, 0.62f, 0.65f, 1}},
                             {"_HorizonColor", Color{0.75f, 0.76f, 0.78f, 1}},
                             {"_NadirColor", Color{0.6f, 0.6f, 0.61f, 1}},
                             {"_Tint", white},
                             {"_Exposure", 0.8f}};
    const MaterialValues ground{{"_FadeStart", 4.f}, {"_FadeEnd", 14.f}};
    const MaterialValues wire{{"_WireColor", white}, {"_WireWidth", 1.f}};
    const MaterialValues rectangle{{"_Shape", Vector4(1, 1, 0, 0)}, {"_Fill", Vector4(1, 0, 0, 0)}};

    // Flags left out of a row take the defaults that Shader gives them. "RayCast" names no
    // properties, so its plain form has the common ones alone.
    const Shader plain[] = {
        {"CarPaint", "car_paint", Join({paint, livery, base, effects}), true},
        {"Lit", "lit", Join({metalRough, base, emission, effects}), true},
        {"Glass", "glass", Join({glass, sheet, effects}), true},
        {"Lamp", "lamp", Join({lamp, base, emission, effects}), true},
        {"Highlight", "highlight", Join({highlight, {{"_EmissionColor", black}}, transparent}), true, false},
        {"Unlit", "unlit", Join({base, {{"_Cutoff", 0.f}}})},
        {"Sky", "sky", sky},
        {"Ground", "ground", Join({ground, base})},
        {"Ghost", "ghost", Join({ghost, transparent})},
        {"FlipBook", "flip_book", Join({flipBook, base, sheet})},
        {"Wireframe", "wireframe", Join({wire, sheet})},
        {"RayCast", "ray_cast", {}},
        {"Spot", "spot", Join({lightSource, {{"_BaseMap", none}}}), false, false},
        {"Beam", "beam", Join({lightSource, {{"_Length", 4.f}}}), false, false},
        {"TriggerSpot", "trigger_spot", Join({{{"_BaseColor", white}, {"_Glow", 0.f}}, sheet}), false, false},
        {"Particle", "particle", Join({base, sheet}), false, false},
        {"CanvasImage", "canvas_image", Join({rectangle, base, sheet}), false, false},
        {"CanvasText", "canvas_text", Join({base, sheet}), false, false},
    };
    std::vector<Shader> all;
    // Taken by value, since the copy is stored as the plain form and then altered into the
    // transition form. The 18 rows give 36 shaders, with "Lit" at index 2 and its transition form
    // at 3.
    for (Shader shader : plain) {
        shader.Properties = Join({shader.Properties, common});
        all.push_back(shader);
        shader.Name += Shader::TransitionSuffix;
        // The dissolve properties go to the transition form alone, so the plain "Lit" has no
        // "_DissolveMap".
        shader.Properties = Join({shader.Properties, transition});
        shader.IsTransition = true;
        all.push_back(shader);
    }
    return all;
}

}  // namespace

std::span<const Shader> Shader::All() {
    // Built on the first call, and only once even if several threads arrive together. The vector
    // must not grow afterwards, as that could move the shaders that materials point to.
    static const std::vector<Shader> all = Describe();
    return all;
}

const Shader* Shader::Find(std::string_view name) {
    const auto all = All();
    const auto found = std::ranges::find(all, name, &Shader::Name);
    // Points into the static table and not into the local span, so it outlives this call.
    return found == all.end() ? nullptr : &*found;
}

const Shader& Shader::Get(std::string_view name) {
    if (const Shader* shader = Find(name)) return *shader;
    // Throws where Find returns null, so callers need no check of the result.
    throw std::invalid_argument(fmt::format("There is no shader named \"{}\".", name));
}

}  // namespace corvane
