// Shows the active picture on a large curved screen, which stands around the vehicle where the operator put it.
#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "model/nullable_string.h"
#include "presentation/environment/scenery_loader.h"

namespace corvane {

class VirtualDisplayLoader final : public SceneryLoader {
public:
    static constexpr Seconds AnimationDuration{0.5};

    // The handles that turn and move the screen are made beneath the parent.
    VirtualDisplayLoader(std::shared_ptr<SceneTemplate> virtualDisplayTemplate, SceneObject& parent);

private:
    void Start() override;

    Task<> ChangeDisplay(NullableString displayId);
    void SpawnDisplay(const std::shared_ptr<Texture>& picture);

    void ApplyPlacementNow();
    void SetAngle(float degrees, Seconds duration);
    void SetDistance(float ratio, Seconds duration);
    void SetSize(float ratio, Seconds duration);
    void Move(Tween& tween, Seconds duration, const std::function<void(float)>& apply);

    std::shared_ptr<SceneTemplate> virtualDisplayTemplate;
    Handle<corvane::Transform> rotationHandle;
    Handle<corvane::Transform> positionHandle;
    std::vector<Handle<MeshRenderer>> displayRenderers;
    float curvature = 0;
    Tween angleTween;
    Tween distanceTween;
    Tween sizeTween;
};

// A screen that takes a picture as its "_BaseMap", and that its blend shape bends towards the vehicle.
std::shared_ptr<SceneTemplate> MakeVirtualDisplayTemplate();

}  // namespace corvane
