// Measures a built vehicle as the applications will draw it: the room that its model takes, and how much of each
// painted picture its paint key repaints. The packer tells the author both, since neither shows in the JSON.
#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "pack/bundle_builder.h"

namespace corvane {

class Mesh;

class VehicleSurvey {
public:
    // How much of one painted material's picture lies near enough to its paint key.
    struct KeyCatch {
        std::string Material;
        std::string Picture;
        std::string Key;
        // Texels repainted fully, and those repainted in part, of all the picture's texels.
        std::size_t Full = 0;
        std::size_t Partly = 0;
        std::size_t Texels = 0;
        // The picture's colour nearest to the key, for a key that catches nothing.
        std::string Nearest;
    };

    // The shader repaints a texel fully within this distance of the key, in sRGB from 0 to 1, and in part up to the
    // second one; docs/content.md tells authors the same.
    static constexpr float FullyPaintedDistance = 0.08f;
    static constexpr float PartlyPaintedDistance = 0.3f;

    // `root` is the vehicle's template, whose meshes, materials and pictures the bundle holds. `modelFile` is the key
    // of the vehicle's glTF file: the props, spots and rulers that its JSON adds are not part of its size.
    VehicleSurvey(const Json& root, const BundleBuilder& bundle, std::string modelFile);

    // The box around the model's meshes on every active object, in the vehicle's space, leaving out flat ones; none
    // without a mesh.
    const std::optional<Bounds>& Extent() const { return extent; }
    // One for each material that has a paint key and a picture, by the material's asset key.
    const std::vector<KeyCatch>& KeyCatches() const { return keyCatches; }

private:
    void Visit(const Json& object, const Matrix4& parent);
    void Include(const Json& renderer, const Matrix4& world);
    void Survey(const std::string& materialKey);

    const BundleBuilder& bundle;
    std::string meshPrefix;
    std::optional<Bounds> extent;
    std::vector<KeyCatch> keyCatches;
    std::set<std::string> surveyedMaterials;
    // Wheels and the like share one mesh.
    std::map<std::string, std::shared_ptr<Mesh>> meshes;
};

}  // namespace corvane
