// Measures a built vehicle as the applications will draw it: the room that its model takes, and how much of the
// texels that each painted material shows its paint key repaints. The packer tells the author both, since neither
// shows in the JSON.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "engine/math/bounds.h"
#include "pack/bundle_builder.h"

namespace corvane {

class Mesh;
class Texture;

class VehicleSurvey {
public:
    // How much of the part of its picture that one painted material shows lies near enough to its paint key.
    struct KeyCatch {
        std::string Material;
        std::string Picture;
        std::string Key;
        // Texels repainted fully, and those repainted in part, of the texels that the material's triangles cover.
        std::size_t Full = 0;
        std::size_t Partly = 0;
        std::size_t Texels = 0;
        // The covered texels' colour nearest to the key, for a key that catches nothing.
        std::string Nearest;
        // The materials that show texels of the picture which the key repaints, in full or in part, itself first.
        std::vector<std::string> Caught;
    };

    // The shader repaints a texel fully within this distance of the key, in sRGB from 0 to 1, and in part up to the
    // second one; docs/content.md tells authors the same.
    static constexpr float FullyPaintedDistance = 0.08f;
    static constexpr float PartlyPaintedDistance = 0.3f;

    // `root` is the vehicle's template, whose meshes, materials and pictures the bundle holds. `modelFile` is the key
    // of the vehicle's glTF file: the props, spots and rulers that its JSON adds are not part of its size.
    VehicleSurvey(const Json& root, const BundleBuilder& bundle, std::string modelFile);
    ~VehicleSurvey();

    // The box around the model's meshes on every active object, in the vehicle's space, leaving out flat ones; none
    // without a mesh.
    const std::optional<Bounds>& Extent() const { return extent; }
    // One for each material that has a paint key and a picture and covers some of it, by the material's asset key.
    const std::vector<KeyCatch>& KeyCatches() const { return keyCatches; }

private:
    class Coverage;

    // Notes the pictures of the materials that have a paint key; `seen` holds the materials already looked at.
    void FindPaintedPictures(const Json& object, std::set<std::string>& seen);
    void Visit(const Json& object, const Matrix4& parent);
    void Include(const Json& renderer, const Matrix4& world);
    // The coverage of a material that has a paint key and a picture, or that shows a painted material's picture,
    // made at its first sight; null for others.
    Coverage* Survey(const std::string& materialKey);
    // An asset of the bundle, decoded; what is wrong with it is thrown with its key.
    template <class Decode>
    auto Decoded(const std::string& key, Decode decode) const;
    void Count();

    const BundleBuilder& bundle;
    std::string meshPrefix;
    std::optional<Bounds> extent;
    std::vector<KeyCatch> keyCatches;
    // Painted materials in the order first seen, with the texels that their triangles cover so far.
    std::vector<std::pair<KeyCatch, std::unique_ptr<Coverage>>> painted;
    std::set<std::string> paintedPictures;
    // Unpainted materials that show a painted material's picture, by name, with the texels that they cover.
    std::vector<std::pair<std::string, std::unique_ptr<Coverage>>> unpainted;
    std::map<std::string, Coverage*> surveyedMaterials;
    // Wheels and the like share one mesh, and the parts of an atlas one picture.
    std::map<std::string, std::shared_ptr<Mesh>> meshes;
    std::map<std::string, std::shared_ptr<Texture>> pictures;
};

}  // namespace corvane
