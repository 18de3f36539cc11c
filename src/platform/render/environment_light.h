// A frame's sky, reflection map and light, worked out once into the values that the shaders read.
#pragma once

#include <array>

#include "engine/graphics/frame.h"

namespace corvane {

class GlProgram;

class EnvironmentLight {
public:
    explicit EnvironmentLight(const Frame& frame);

    void SetUniforms(const GlProgram& program) const;

private:
    Vector3 skyGain{1};
    Vector3 skyZenith, skyHorizon, skyNadir;
    Vector3 reflectionGain;
    Vector3 ambientAbove, ambientBelow;
    std::array<Vector3, 9> irradiance{};
    Vector3 toLight{0, 1, 0};
    Vector3 lightColor{0};
};

// The linear value of an sRGB colour, with its alpha.
Vector4 LinearOf(const Color& color);

}  // namespace corvane
