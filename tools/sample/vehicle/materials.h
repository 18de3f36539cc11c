// The materials that the sample's vehicles and grounds are made of.
#pragma once

#include <string_view>

#include "sample/geometry/maths.h"

namespace corvane::sample {

enum class Finish {
    Paint,
    Gloss,
    Plastic,
    Gap,
    Chrome,
    Glass,
    Headlamp,
    TailLamp,
    TailLens,
    Plate,
    Tyre,
    Alloy,
    DarkAlloy,
    Bronze,
    Disc,
    Caliper,
    Lining,
    Headlining,
    Leather,
    Upholstery,
    Screen,
    Shadow,
    Effect,
    Slate,
    Oak,
    Marble,
    Glow,
};

struct MaterialInfo {
    std::string_view Name;
    vec4 Color;  // Linear.
    float Metallic;
    float Roughness;
    vec3 Emission{};
    std::string_view Texture;  // A file beside the model: the glow of a material that emits, else its colour.
    bool Transparent = false;
    bool Mapped = !Texture.empty();  // Whether its texture coordinates are written.
};

const MaterialInfo& Describe(Finish finish);

}  // namespace corvane::sample
