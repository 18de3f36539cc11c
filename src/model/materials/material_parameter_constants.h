// The names of the shaders' properties and keywords.
#pragma once

#include <optional>
#include <string_view>

namespace corvane::MaterialParameterConstants {

// Presets refer to these constants by identifier, through the table in Find. A value can therefore
// change along with a shader without touching a preset, while changing a key in that table makes
// presets with the old key fail to load.
inline constexpr std::string_view BaseColor = "_BaseColor";
inline constexpr std::string_view EmissionColor = "_EmissionColor";
inline constexpr std::string_view EmissionStrength = "_EmissionStrength";
inline constexpr std::string_view FresnelColor = "_FresnelColor";
inline constexpr std::string_view Metallic = "_Metallic";
inline constexpr std::string_view Roughness = "_Roughness";
inline constexpr std::string_view Smoothness = "_Smoothness";
inline constexpr std::string_view SmoothnessMin = "_SmoothnessMin";
inline constexpr std::string_view SmoothnessMax = "_SmoothnessMax";
inline constexpr std::string_view FresnelPower = "_FresnelPower";
inline constexpr std::string_view SparkleDensity = "_SparkleDensity";
inline constexpr std::string_view Triplanar = "_Triplanar";
inline constexpr std::string_view CoatMask = "_CoatMask";
inline constexpr std::string_view BaseColorAsEmissionRatio = "_BaseColorAsEmissionRatio";
inline constexpr std::string_view CoatSmoothness = "_CoatSmoothness";
inline constexpr std::string_view HasCustomEdgeColor = "_HasCustomEdgeColor";
inline constexpr std::string_view EdgeColor = "_EdgeColor";
inline constexpr std::string_view EdgeBrightness = "_EdgeBrightness";
inline constexpr std::string_view EdgeSaturation = "_EdgeSaturation";
// The value does not follow from the identifier: a preset says "NormalStrength" and Find turns
// that into "_BumpScale".
inline constexpr std::string_view NormalStrength = "_BumpScale";
inline constexpr std::string_view AnimationRatio = "_AnimationRatio";
inline constexpr std::string_view UseIndirectSpecularForBaseColor = "_UseIndirectSpecularForBaseColor";
// This value and the next are shorter than their identifiers, so putting an underscore before a
// constant's name is no substitute for Find.
inline constexpr std::string_view SurfaceType = "_Surface";
inline constexpr std::string_view AlphaBlend = "_Blend";
inline constexpr std::string_view AlphaClip = "_AlphaClip";
inline constexpr std::string_view ZWrite = "_ZWrite";
// A keyword rather than a property, but Find knows it too, so a preset key "AlphaTestKeyword"
// passes the check on reading.
inline constexpr std::string_view AlphaTestKeyword = "_ALPHATEST_ON";
inline constexpr std::string_view BaseMap = "_BaseMap";
inline constexpr std::string_view NormalMap = "_BumpMap";
// Not to be confused with MetallicMap below: the two are separate shader names with separate rows
// in Find.
inline constexpr std::string_view MetallicGlossinessMap = "_MetallicGlossMap";
inline constexpr std::string_view MetallicMap = "_MetallicMap";
inline constexpr std::string_view RoughnessMap = "_RoughnessMap";
inline constexpr std::string_view SmoothnessMap = "_SmoothnessMap";
inline constexpr std::string_view AOMap = "_OcclusionMap";
inline constexpr std::string_view EmissionMap = "_EmissionMap";
// This keyword and the property below differ in wording as well as in case, so neither can be
// derived from the other.
inline constexpr std::string_view IsEnablingTransitionKeyWord = "_INTRANSITIONMODE_ON";
inline constexpr std::string_view IsEnablingTransitionProperty = "_inTransitionMode";

// The value of the constant with exactly this name, which is how presets name their parameters.
std::optional<std::string_view> Find(std::string_view constantName);

}  // namespace corvane::MaterialParameterConstants
