// Shows the smallest of a ground's four sizes on which the active vehicle has room.
#pragma once

#include <array>

#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace corvane {

struct GroundVariantInfo {
    Handle<SceneObject> Object;
    // Millimetres.
    int Width = 0;
    int Length = 0;

    void Read(JsonFields& fields);
};

class GroundController final : public Component {
public:
    // How far the plain ground moves up while this one is there.
    float BasicGroundOffset() const { return basicGroundOffset; }

    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void Start() override;

    void ChooseVariant();
    Task<> SwitchToCurrentVariant(CancellationToken token);
    void ActivateCurrentVariant();

    float basicGroundOffset = 0;
    // Small, medium, large and extra large. The last also takes whatever fits on none.
    std::array<GroundVariantInfo, 4> allGrounds;
    const GroundVariantInfo* currentGroundVariant = nullptr;
    CancellationSource switching;
};

}  // namespace corvane
