// The kinds of car paint, and the shader parameters that belong to each.
#pragma once

#include <string>
#include <vector>

#include "engine/text/enum_names.h"

namespace corvane {

class JsonFields;

enum class ExteriorMaterialType { MatteBasic, MatteTwoColor, ClearCoatBasic, ClearCoatMetallic, ClearCoatTwoColor };
CORVANE_ENUM_NAMES(ExteriorMaterialType, MatteBasic, MatteTwoColor, ClearCoatBasic, ClearCoatMetallic,
                   ClearCoatTwoColor)

template <class T>
struct MaterialParameter {
    std::string Key;  // The name of one of the MaterialParameterConstants, not of the shader's property.
    T Value{};
};

struct MaterialPreset {
    ExteriorMaterialType MaterialType = ExteriorMaterialType::MatteBasic;
    std::vector<MaterialParameter<float>> FloatPropertiesList{
        {"FresnelPower", 4},  {"EdgeBrightness", 1},   {"EdgeSaturation", 1},    {"Metallic", 0},
        {"SmoothnessMin", 0}, {"SmoothnessMax", 1},    {"SparkleDensity", 5000}, {"NormalStrength", 0},
        {"CoatMask", 0},      {"CoatSmoothness", 0.9f}};
    std::vector<MaterialParameter<bool>> BoolPropertiesList{{"HasCustomEdgeColor", false}};
    // Replaces the metallic value for a colour that takes its base colour from the reflection.
    float MetallicIndirectSpecularOverride = 0;

    void Read(JsonFields& fields);
};

struct MaterialPresetsContainer {
    std::vector<MaterialPreset> Presets;

    // The first preset of that type, or null.
    const MaterialPreset* GetPreset(ExteriorMaterialType type) const;

    void Read(JsonFields& fields);
};

}  // namespace corvane
