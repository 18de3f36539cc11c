/*
 * Translates the name of a constant, such as "NormalStrength", into the shader name it stands for,
 * here "_BumpScale". The lookup goes through one table whose keys repeat the identifiers by hand,
 * so a constant added to the header stays unknown to Find until it gets a row here. The reading of
 * material presets uses the same lookup to refuse unknown keys.
 */
#include "model/materials/material_parameter_constants.h"

#include <map>

namespace corvane::MaterialParameterConstants {

std::optional<std::string_view> Find(std::string_view constantName) {
    // Built on the first call and then kept; the language makes this initialisation thread-safe.
    // Views suffice as keys and values because they point at string literals, which outlive the
    // map.
    static const std::map<std::string_view, std::string_view> byName{
        {"BaseColor", BaseColor},
        {"EmissionColor", EmissionColor},
        {"EmissionStrength", EmissionStrength},
        {"FresnelColor", FresnelColor},
        {"Metallic", Metallic},
        {"Roughness", Roughness},
        {"Smoothness", Smoothness},
        {"SmoothnessMin", SmoothnessMin},
        {"SmoothnessMax", SmoothnessMax},
        {"FresnelPower", FresnelPower},
        {"SparkleDensity", SparkleDensity},
        {"Triplanar", Triplanar},
        {"CoatMask", CoatMask},
        {"BaseColorAsEmissionRatio", BaseColorAsEmissionRatio},
        {"CoatSmoothness", CoatSmoothness},
        {"HasCustomEdgeColor", HasCustomEdgeColor},
        {"EdgeColor", EdgeColor},
        {"EdgeBrightness", EdgeBrightness},
        {"EdgeSaturation", EdgeSaturation},
        {"NormalStrength", NormalStrength},
        {"AnimationRatio", AnimationRatio},
        {"UseIndirectSpecularForBaseColor", UseIndirectSpecularForBaseColor},
        {"SurfaceType", SurfaceType},
        {"AlphaBlend", AlphaBlend},
        {"AlphaClip", AlphaClip},
        {"ZWrite", ZWrite},
        {"AlphaTestKeyword", AlphaTestKeyword},
        {"BaseMap", BaseMap},
        {"NormalMap", NormalMap},
        {"MetallicGlossinessMap", MetallicGlossinessMap},
        {"MetallicMap", MetallicMap},
        {"RoughnessMap", RoughnessMap},
        {"SmoothnessMap", SmoothnessMap},
        {"AOMap", AOMap},
        {"EmissionMap", EmissionMap},
        {"IsEnablingTransitionKeyWord", IsEnablingTransitionKeyWord},
        {"IsEnablingTransitionProperty", IsEnablingTransitionProperty},
    };
    // The match is exact: "Metallic" gives "_Metallic", while "metallic", "_Metallic" and an empty
    // name give nullopt.
    const auto entry = byName.find(constantName);
    return entry == byName.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace corvane::MaterialParameterConstants
