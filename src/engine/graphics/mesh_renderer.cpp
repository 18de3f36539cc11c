/*
 * Pairs each sub-mesh with the material at the same index and turns the pairs into draw items.
 * Collect reads whatever the material list holds, so the copies that Materials makes are drawn in
 * place of the shared ones, and SharedMaterial returns them from then on.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/scene/transform.h"

namespace corvane {

MeshRenderer::MeshRenderer(std::shared_ptr<corvane::Mesh> mesh, std::shared_ptr<corvane::Material> material)
    : mesh(std::move(mesh)), materials{std::move(material)} {}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetSharedMaterials(MaterialList value) {
    materials = std::move(value);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<corvane::Material> value) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(value);
}

const MeshRenderer::MaterialList& MeshRenderer::Materials() {
    ownMaterials.resize(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // A slot that already holds its own copy is kept, so repeated calls clone nothing. A
        // different material assigned later is cloned on the next call.
        if (materials[i] && materials[i] != ownMaterials[i]) materials[i] = ownMaterials[i] = materials[i]->Clone();
    }
    return materials;
}

std::shared_ptr<Material> MeshRenderer::Material() {
    Materials();
    return SharedMaterial();
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->Bounds() : Bounds()).Transformed(Transform().LocalToWorld());
}

void MeshRenderer::Read(JsonFields& fields) {
    fields.Optional("mesh", mesh);
    fields.Optional("materials", materials);
    fields.Optional("blendShapeWeight", blendShapeWeight);
}

void MeshRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
    if (!mesh) return;
    const Matrix4 model = Transform().LocalToWorld();
    // The 1 makes the translation apply to the centre.
    const Vector3 center = model * Vector4(mesh->Bounds().Center, 1);
    // A surplus on either side is ignored: with three sub-meshes and two materials the third is
    // not drawn.
    for (std::size_t i = 0; i < std::min(materials.size(), mesh->Data().SubMeshes.size()); ++i) {
        if (materials[i]) items.push_back({mesh, i, materials[i], model, center, blendShapeWeight / 100});
    }
}

}  // namespace corvane
