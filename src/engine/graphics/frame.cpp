/*
 * Condenses what decides a frame's look into one number, using revisions in place of the contents
 * of meshes, materials and the reflection map.
 */
#include "engine/graphics/frame.h"

#include <functional>
#include <string_view>

#include "engine/graphics/cubemap.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace corvane {

std::uint64_t Frame::Fingerprint() const {
    std::uint64_t hash = 0;
    // Only for values without padding.
    const auto add = [&](const auto&... values) {
        // Multiplying before adding makes the order of the values count.
        const std::hash<std::string_view> hashOf;
        ((hash = hash * 1099511628211u + hashOf({reinterpret_cast<const char*>(&values), sizeof values})), ...);
    };
    // Quality.Pass is left out, so the passes of one picture share a fingerprint.
    add(View, Projection, std::uintptr_t(ReplacementShader), Sky ? Sky->LookRevision() : 0,
        Reflection ? Reflection->Revision() : 0, Quality.Samples, Quality.Hdr, Quality.Scale, Quality.SmoothEdges);
    if (Background) add(*Background);
    if (Light) add(Light->Direction, Light->Color, Light->Intensity);
    for (const DrawItem& item : Items) {
        add(item.Mesh->Revision(), item.SubMesh, item.Material->LookRevision(), item.Model, item.BlendShapeWeight,
            item.Opacity);
    }
    return hash;
}

}  // namespace corvane
