#include "views/vehicle/vehicle_perspective_view.h"

#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "state/i_action_map.h"
#include "views/vehicle/cinematic_camera.h"

namespace corvane {

VehiclePerspectiveView::VehiclePerspectiveView()
    : View("Main/Tabs/Vehicles/VehiclePerspective"), actionMap(ServiceLocator::Get<IActionMap>()) {}

void VehiclePerspectiveView::Initialize() {
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleId,
           [this](const NullableString& vehicleId) { OnActiveVehicleChanged(vehicleId); });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::AutoRotate,
           [this](bool autoRotate) { autoRotateToggle.SetIsOnSilently(autoRotate); });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::AutoRotationTargetAngle,
           [this](float angle) { targetAngle.Set(angle); });
    CinematicCamera::Changes().Subscribe(Lifetime(),
                                         [this](bool isCinematic) { OnCinematicCameraChanged(isCinematic); });

    autoRotateToggle.OnValueChanged.Subscribe(
        Lifetime(), [this](bool autoRotate) { actionMap.RequestSetVehicleAutoRotation(autoRotate); });
    const std::pair<Button&, float> targets[] = {
        {resetAutoRotationButton, 0},  {rotateTopCenterButton, 0},     {rotateTopRightButton, 45},
        {rotateCenterRightButton, 90}, {rotateBottomRightButton, 135}, {rotateBottomCenterButton, 180},
        {rotateBottomLeftButton, 225}, {rotateCenterLeftButton, 270},  {rotateTopLeftButton, 315},
    };
    for (const auto& [button, angle] : targets) button.OnClick.Subscribe(Lifetime(), [this, angle] { TurnTo(angle); });
}

void VehiclePerspectiveView::TurnTo(float angle) {
    if (Approximately(angle, OrinRedux::State().VehicleState.AutoRotationTargetAngle)) return;
    StopAutoRotation();
    actionMap.RequestSetVehicleAutoRotationTargetAngle(angle);

    autoRotateToggle.SetInteractable(false);
    pendingUnlock.Dispose();
    pendingUnlock = Timers::After(Lifetime(), AutoRotateLockDuration,
                                  [this] { autoRotateToggle.SetInteractable(!CinematicCamera::IsOn()); });
}

void VehiclePerspectiveView::StopAutoRotation() {
    if (OrinRedux::State().VehicleState.AutoRotate) actionMap.RequestSetVehicleAutoRotation(false);
}

void VehiclePerspectiveView::OnActiveVehicleChanged(const NullableString& vehicleId) {
    SetViewVisibility(!IsNullOrEmpty(vehicleId));
    if (!IsVisible()) StopAutoRotation();
}

void VehiclePerspectiveView::OnCinematicCameraChanged(bool isCinematic) {
    if (isCinematic) StopAutoRotation();
    for (auto* control : Children()) control->SetInteractable(!isCinematic);
}

}  // namespace corvane
