/*
 * Applies the scale in the state at once on starting, then animates towards each value that the
 * subscription delivers.
 */
#include "presentation/rig/vehicle_scale_controller.h"

#include "engine/scene/transform.h"
#include "engine/tweens/tweens.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

Vector3 FromPercent(int percent) {
    // 50 gives 0.5 on all three axes; the cast comes first, because integer division would give 0.
    return Vector3(static_cast<float>(percent) / 100);
}

}  // namespace

void VehicleScaleController::Start() {
    Transform().SetLocalScale(FromPercent(OrinRedux::State().VehicleState.Scale));
    Observe(&VeloraState::VehicleState, &VehicleState::Scale).Subscribe(Lifetime(), [this](int percent) {
        Tweens::Kill(Transform());
        Tweens::LocalScale(Transform(), FromPercent(percent), ScaleAnimationDuration);
    });
}

}  // namespace corvane
