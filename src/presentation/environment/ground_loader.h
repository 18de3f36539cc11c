// Puts the active ground under the vehicle, and lowers the tablet's plain ground to make room for it.
#pragma once

#include "model/nullable_string.h"
#include "presentation/environment/scenery_loader.h"

namespace corvane {

class GroundLoader final : public SceneryLoader {
public:
    static constexpr Seconds LoadingAnimationDuration{1};

    // A headset has no basic ground: its floor is the room's.
    GroundLoader(SceneObject& vehicleRig, Handle<SceneObject> basicGround);

private:
    void Start() override;

    Task<> ChangeGround(NullableString groundId);
    void MoveBasicGround(float offset);

    Handle<SceneObject> vehicleRig;
    Handle<SceneObject> basicGround;
    Vector3 initialBasicGroundLocalPosition{0};
};

}  // namespace corvane
