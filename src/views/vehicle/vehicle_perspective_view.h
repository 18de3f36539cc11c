// Turns the vehicle to one of eight angles, or lets it turn by itself. Offered while a vehicle is active.
#pragma once

#include "engine/time/seconds.h"
#include "model/nullable_string.h"
#include "ui/controls/button.h"
#include "ui/controls/toggle.h"
#include "ui/tabs/view.h"

namespace corvane {

class IActionMap;

class VehiclePerspectiveView final : public View {
public:
    // Auto-rotation must not start while the vehicle is still turning to its target.
    static constexpr Seconds AutoRotateLockDuration{1};

    VehiclePerspectiveView();

    void Initialize() override;

private:
    void TurnTo(float angle);
    void StopAutoRotation();
    void OnActiveVehicleChanged(const NullableString& vehicleId);
    void OnCinematicCameraChanged(bool isCinematic);

    IActionMap& actionMap;
    Subscription pendingUnlock;

    Toggle autoRotateToggle{this, "autoRotateToggle"};
    Button resetAutoRotationButton{this, "resetAutoRotationButton"};
    Button rotateTopCenterButton{this, "rotateTopCenterButton"};
    Button rotateTopRightButton{this, "rotateTopRightButton"};
    Button rotateCenterRightButton{this, "rotateCenterRightButton"};
    Button rotateBottomRightButton{this, "rotateBottomRightButton"};
    Button rotateBottomCenterButton{this, "rotateBottomCenterButton"};
    Button rotateBottomLeftButton{this, "rotateBottomLeftButton"};
    Button rotateCenterLeftButton{this, "rotateCenterLeftButton"};
    Button rotateTopLeftButton{this, "rotateTopLeftButton"};
    Property<float> targetAngle{this, "targetAngle"};
};

}  // namespace corvane
