/*
 * Lays out the paint variants as spheres on a ring around the spawner, one sector per material
 * type, with a name label in the middle of each group's first row. OffsetOf does the geometry,
 * PlaceGroup fills a sector and Place turns the exhibit towards the centre.
 */
#include "presentation/material_demo/material_sphere_spawner.h"

#include <numbers>

#include "engine/graphics/canvas/canvas_text.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_references.h"
#include "engine/text/format.h"

namespace corvane {

void MaterialSphere::SetBodyMaterial(const std::shared_ptr<Material>& material) {
    // Compares shaders rather than materials, so the body slots are found again after a variant
    // with the same shader has replaced the first material.
    const auto isBody = [&](const auto& used) { return used && &used->Shader() == &bodyMaterial->Shader(); };
    for (auto* renderer : Object().GetComponentsInChildren<MeshRenderer>()) {
        auto materials = renderer->SharedMaterials();
        std::ranges::replace_if(materials, isBody, material);
        // The list is a local copy, so it has to be handed back to take effect.
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MaterialSphere::Read(JsonFields& fields) {
    fields.Required("bodyMaterial", bodyMaterial);
}

void MaterialNameWidget::SetText(std::string text) {
    if (auto* shown = Object().GetComponentInChildren<CanvasText>()) shown->Text = std::move(text);
}

Vector3 MaterialSphereSpawner::OffsetOf(ExteriorMaterialType type, int row, float column) const {
    const float groupWidth = SeparationDistance + MinimumDistance * static_cast<float>(Columns() - 1);
    const float circumference = groupWidth * static_cast<float>(EnumValues<ExteriorMaterialType>().size());
    const float baseRadius = circumference / (2 * std::numbers::pi_v<float>);
    // Arc length divided by radius. If the spacing were 1, the separation 3 and the columns 5, a
    // group would take 7: its last column is at 4 and the next group starts 3 further on. Type
    // values must run from 0 without gaps for the sectors to share the ring.
    const float angle = (column * MinimumDistance + static_cast<float>(type) * groupWidth) / baseRadius;
    // Later rows stand further out and higher. They keep the angles of row 0, so their spheres are
    // wider apart.
    const float radius = baseRadius + MinimumDistance * static_cast<float>(row);
    return {std::cos(angle) * radius, HeightPerRow * static_cast<float>(row), std::sin(angle) * radius};
}

void MaterialSphereSpawner::Start() {
    // The groups come in this order among the spawner's children; each one's sector follows from its type alone.
    using enum ExteriorMaterialType;
    for (const auto type : {MatteBasic, ClearCoatBasic, ClearCoatMetallic, MatteTwoColor, ClearCoatTwoColor})
        PlaceGroup(type);
}

void MaterialSphereSpawner::PlaceGroup(ExteriorMaterialType type) {
    auto& group = Object().CreateChild(EnumName(type));
    for (int index = 0; const auto& material : Variants[type]) {
        // With 5 columns, index 7 falls in row 1, column 2.
        const auto offset = OffsetOf(type, index / Columns(), static_cast<float>(index % Columns()));
        auto& sample = Place(*materialSampleTemplate, group, offset);
        sample.SetName(Format("SphereMaterial_{0}_{1}", type, index++));
        if (auto* sphere = sample.GetComponent<MaterialSphere>()) sphere->SetBodyMaterial(material);
    }
    auto& label = Place(*materialNameTemplate, group, OffsetOf(type, 0, MiddleColumn()));
    if (auto* widget = label.GetComponent<MaterialNameWidget>()) widget->SetText(EnumName(type));
}

SceneObject& MaterialSphereSpawner::Place(const SceneTemplate& exhibit, SceneObject& group, Vector3 offset) {
    auto& instance = exhibit.Instantiate(group);
    // The offset is added in world space, so the spawner's own rotation does not turn the ring.
    instance.Transform().SetPosition(Transform().Position() + offset);
    instance.Transform().LookAt(Transform().Position());
    return instance;
}

}  // namespace corvane
