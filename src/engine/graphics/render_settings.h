// What all cameras of the scene share.
#pragma once

#include <memory>

namespace corvane {

class Cubemap;
class Material;

struct RenderSettings {
    // Those of the current engine.
    static RenderSettings& Current();

    // A material of the shader "Sky". The ambient light follows it, and its tint and exposure, by itself.
    std::shared_ptr<Material> SkyMaterial;
    // Without one, surfaces mirror the sky.
    std::shared_ptr<Cubemap> ReflectionMap;
    int MsaaSampleCount = 1;
    // Whether light is blended at full range and tone mapped afterwards, rather than surface by surface.
    bool SupportsHdr = false;
};

}  // namespace corvane
