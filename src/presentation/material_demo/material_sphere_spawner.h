// A scene for judging paints, apart from the show: sample spheres in a ring of tiers, a sector to each type of paint.
#pragma once

#include <map>

#include "engine/graphics/material.h"
#include "engine/scene/scene_template.h"
#include "model/materials/material_preset.h"

namespace corvane {

class MaterialSphere final : public Component {
public:
    // Replaces every material below it that has the shader of its body material.
    void SetBodyMaterial(const std::shared_ptr<Material>& material);

    void Read(JsonFields& fields) override;

private:
    std::shared_ptr<Material> bodyMaterial;
};

// Shows a text on the first CanvasText at or below its object.
class MaterialNameWidget final : public Component {
public:
    void SetText(std::string text);
};

// Places everything around itself when it starts, facing inwards.
class MaterialSphereSpawner final : public Component {
public:
    MaterialSphereSpawner(std::shared_ptr<SceneTemplate> materialSampleTemplate,
                          std::shared_ptr<SceneTemplate> materialNameTemplate)
        : materialSampleTemplate(std::move(materialSampleTemplate)),
          materialNameTemplate(std::move(materialNameTemplate)) {}

    // Where a slot is, relative to the spawner. A column may lie between two spheres.
    Vector3 OffsetOf(ExteriorMaterialType type, int row, float column) const;
    float MiddleColumn() const { return static_cast<float>(Columns() - 1) / 2; }

    std::map<ExteriorMaterialType, std::vector<std::shared_ptr<Material>>> Variants;
    // Between neighbouring spheres, and between rows.
    float MinimumDistance = 0.65f;
    // Between two sectors.
    float SeparationDistance = 1;
    float HeightPerRow = 0.5f;
    int MaterialPerRow = 3;

private:
    void Start() override;

    int Columns() const { return std::max(MaterialPerRow, 1); }
    void PlaceGroup(ExteriorMaterialType type);
    SceneObject& Place(const SceneTemplate& exhibit, SceneObject& group, Vector3 offset);

    std::shared_ptr<SceneTemplate> materialSampleTemplate;
    std::shared_ptr<SceneTemplate> materialNameTemplate;
};

}  // namespace corvane
