// Shows a mesh at its object, with one material for each sub-mesh.
#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace corvane {

class MeshRenderer final : public Drawable {
public:
    using MaterialList = std::vector<std::shared_ptr<corvane::Material>>;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<corvane::Mesh> mesh, std::shared_ptr<corvane::Material> material);

    const std::shared_ptr<corvane::Mesh>& Mesh() const { return mesh; }
    void SetMesh(std::shared_ptr<corvane::Mesh> value) { mesh = std::move(value); }

    // The materials in use, which other renderers may use too. A sub-mesh whose material is null is not drawn.
    const MaterialList& SharedMaterials() const { return materials; }
    std::shared_ptr<corvane::Material> SharedMaterial() const;
    void SetSharedMaterials(MaterialList value);
    void SetSharedMaterial(std::shared_ptr<corvane::Material> value);

    // This renderer's own copies, which replace the shared materials when they are first asked for.
    const MaterialList& Materials();
    // The first of them, or null.
    std::shared_ptr<corvane::Material> Material();

    // From 0 to 100.
    float BlendShapeWeight() const { return blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { blendShapeWeight = weight; }

    Bounds WorldBounds() const;

    void Read(JsonFields& fields) override;
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    std::shared_ptr<corvane::Mesh> mesh;
    MaterialList materials;
    // For each place in the list, the copy that this renderer made for it, if any.
    MaterialList ownMaterials;
    float blendShapeWeight = 0;
};

}  // namespace corvane
