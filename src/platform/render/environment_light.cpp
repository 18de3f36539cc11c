/*
 * Derives the sky colours, ambient light, irradiance and direct light of a frame in its
 * constructor, and SetUniforms copies them unchanged into a program. Sky colours stay in sRGB,
 * while the ambient, irradiance and light values are linear. A reflection map dims the sky's share
 * and adds its own irradiance.
 */
#include "platform/render/environment_light.h"

#include <cmath>
#include <glm/gtc/color_space.hpp>

#include "engine/graphics/cubemap.h"
#include "engine/graphics/material.h"
#include "platform/render/gl_program.h"

namespace corvane {
namespace {

// The exposure at which the gain is the tint alone.
constexpr float NeutralExposure = 0.8f;
// Beside a reflection map, which is a whole studio in itself, the sky only fills in.
constexpr float SkyShareAbove = 0.22f;
constexpr float SkyShareBelow = 0.5f;

// Negative parts are cut to 0 because the conversion raises to a fractional power.
Vector3 Linear(const Vector3& srgb) {
    return glm::convertSRGBToLinear(glm::max(srgb, 0.f));
}

}  // namespace

Vector4 LinearOf(const Color& color) {
    return {Linear({color.R, color.G, color.B}), color.A};
}

EnvironmentLight::EnvironmentLight(const Frame& frame) {
    static const auto defaultSky = Material::Create(Shader::Get("Sky"));
    // A sky material without this property lacks the gradient read below, so the shared default
    // takes its place.
    const Material& sky = frame.Sky && frame.Sky->HasProperty("_HorizonColor") ? *frame.Sky : *defaultSky;
    const auto colorOf = [&](std::string_view property) {
        const Color color = sky.GetColor(property);
        return Vector3(color.R, color.G, color.B);
    };
    const float exposure = std::max(sky.GetFloat("_Exposure"), 0.f) / NeutralExposure;
    // Exposure scales linear light but the sky colours are sRGB, so its 2.2nd root is applied: 1.6
    // is twice neutral and gives a factor of about 1.37. The reflection gain is linear and takes
    // the 2 as it is.
    skyGain = colorOf("_Tint") * std::pow(exposure, 1 / 2.2f);
    skyZenith = colorOf("_ZenithColor") * skyGain;
    skyHorizon = colorOf("_HorizonColor") * skyGain;
    skyNadir = colorOf("_NadirColor") * skyGain;
    reflectionGain = Linear(colorOf("_Tint")) * exposure;

    ambientAbove = (Linear(skyZenith) + Linear(skyHorizon)) / 2.f;
    ambientBelow = Linear(skyNadir);
    if (frame.Reflection) {
        ambientAbove *= SkyShareAbove;
        ambientBelow *= SkyShareBelow;
        irradiance = frame.Reflection->Data().Irradiance;
        for (Vector3& term : irradiance) term *= reflectionGain;
    }
    // Half the sum and half the difference: 0.6 above and 0.2 below give 0.4 and 0.2, which add up
    // to 0.6 and differ by 0.2. Without a reflection map the other terms stay zero.
    irradiance[0] += (ambientAbove + ambientBelow) / 2.f;
    irradiance[2] += (ambientAbove - ambientBelow) / 2.f;

    // Without a light its colour stays black, so the default direction has no effect.
    if (frame.Light) {
        toLight = -frame.Light->Direction;
        lightColor = Vector3(LinearOf(frame.Light->Color)) * frame.Light->Intensity;
    }
}

void EnvironmentLight::SetUniforms(const GlProgram& program) const {
    program.Set("skyGain", skyGain);
    program.Set("skyZenith", skyZenith);
    program.Set("skyHorizon", skyHorizon);
    program.Set("skyNadir", skyNadir);
    program.Set("reflectionGain", reflectionGain);
    program.Set("ambientAbove", ambientAbove);
    program.Set("ambientBelow", ambientBelow);
    program.Set("irradiance", irradiance);
    program.Set("toLight", toLight);
    program.Set("lightColor", lightColor);
}

}  // namespace corvane
