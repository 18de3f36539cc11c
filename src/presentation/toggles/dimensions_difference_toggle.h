// Marks the corners and edges of the box that a vehicle of other dimensions would fill. It places its own object at the
// centre of that box, and builds the marks beneath it once.
#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/scene_template.h"
#include "presentation/toggles/animator_toggle.h"

namespace corvane {

enum class LengthAlignment { Front, Center, Rear };
CORVANE_ENUM_NAMES(LengthAlignment, Front, Center, Rear)
enum class WidthAlignment { Right, Center, Left };
CORVANE_ENUM_NAMES(WidthAlignment, Right, Center, Left)

class DimensionsDifferenceToggle final : public BaseAnimatorToggle {
public:
    static constexpr std::size_t CornersAmount = 8;
    static constexpr float WireframeObjectSize = 0.5f;

    void UpdateDimensionComparisons(std::string variantName, int length, int width, int height, Bounds bounds);

    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    void Build();
    Vector3 CenterOf(Vector3 size) const;

    // Both fill a unit cube: the corner lies at its (-, -, -), and the edge runs along X at its (-, -) in Y and Z.
    std::shared_ptr<SceneTemplate> cornerTemplate;
    std::shared_ptr<SceneTemplate> edgeTemplate;
    std::string vehicleName;
    int lengthInMm = 0;
    int widthInMm = 0;
    int heightInMm = 0;
    Bounds vehicleBounds;
    LengthAlignment lengthAlignment = LengthAlignment::Center;
    WidthAlignment vehicleWidthAlignment = WidthAlignment::Center;

    std::vector<Handle<SceneObject>> pieces;
};

}  // namespace corvane
