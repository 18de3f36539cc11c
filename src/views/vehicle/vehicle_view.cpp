/*
 * Connects the vehicle's placement and presentation controls with the state, in both directions.
 * Controls only send requests through the action map; the followed state then comes back and
 * updates labels, dropdowns, fields and stored preferences. The three vehicle fields mirror the
 * followed placement, and each button press computes its request from them. Changes that come from
 * elsewhere therefore take the same path as those made here.
 */
#include "views/vehicle/vehicle_view.h"

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/localization/localization_keys.h"
#include "model/vehicle/vehicle_constants.h"
#include "state/i_action_map.h"
#include "ui/feedback/dialog_box_controller.h"
#include "views/vehicle/cinematic_camera.h"

namespace corvane {

namespace Keys = PreferenceKeyConstants;
using namespace VehicleConstants;

// The list limits the tablet dropdown to Full and Compact, which is why FollowPresentation has to
// ask Offers before it selects a type.
VehicleView::VehicleView()
    : View("Settings/Tabs/General/Vehicle"),
      actionMap(ServiceLocator::Get<IActionMap>()),
      spawnAnimationDropdown(this, "spawnAnimationDropdown", SpawnAnimationTypeExtensions::ToLocalizedState),
      tabletInfoCanvasTypeDropdown(this, "tabletInfoCanvasTypeDropdown",
                                   VehicleInfoCanvasTypeExtensions::ToLocalizedState,
                                   {VehicleInfoCanvasType::Full, VehicleInfoCanvasType::Compact}) {}

void VehicleView::Initialize() {
    // This comes first, or following the state would overwrite what is stored.
    RequestStoredValues();
    FollowPlacement();
    FollowPresentation();
    // Placement is followed before its buttons are connected, because Move, Turn and ChangeScale
    // calculate from the fields that following fills in.
    ListenToPlacementButtons();
    ListenToPresentationControls();
}

void VehicleView::RequestStoredValues() {
    // Unlike rotation and scale, the position is read without a fallback of its own.
    actionMap.RequestSetVehicleOriginPosition(Tessel::GetVector3(Keys::VehiclePosition));
    actionMap.RequestSetVehicleOriginRotationY(Tessel::GetFloat(Keys::VehicleRotation, DefaultVehicleOriginPRotationY));
    actionMap.RequestSetVehicleScale(Tessel::GetInt(Keys::VehicleScale, DefaultVehicleScale));
    // The type is stored as its number; older files hold its name, which reads just as well.
    actionMap.RequestSetVehicleTabletInfoCanvasType(
        Tessel::GetEnum(Keys::TabletInfoCanvasType, DefaultTabletInfoCanvasType));
}

void VehicleView::FollowPlacement() {
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::OriginPosition, [this](Vector3 position) {
        // Move adds to this copy, so a position set elsewhere becomes the base of the next step.
        vehiclePosition = position;
        Tessel::SetVector3(Keys::VehiclePosition, position);
    });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::OriginRotationY, [this](float rotationY) {
        vehicleRotationY = rotationY;
        // The label shows whole degrees, while the field and the preference keep the fraction.
        rotationText.SetText(Format("{0:0}°", rotationY));
        Tessel::SetFloat(Keys::VehicleRotation, rotationY);
    });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::Scale, [this](int scale) {
        vehicleScale = scale;
        scaleText.SetText(Format(ScaleTextFormat, scale));
        Tessel::SetInt(Keys::VehicleScale, scale);
    });
    CinematicCamera::Changes().Subscribe(Lifetime(), [this](bool isCinematic) {
        for (auto* button : vehicleControlButtons) button->SetInteractable(!isCinematic);
    });
}

void VehicleView::FollowPresentation() {
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::SpawnAnimationType,
           [this](SpawnAnimationType type) { spawnAnimationDropdown.Select(type); });
    // Set silently, because OnValueChanged would send the followed value straight back as a
    // request.
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::InfoBoxesEnabled,
           [this](bool enabled) { showInfoBoxesToggle.SetIsOnSilently(enabled); });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::TabletInfoCanvasType,
           [this](VehicleInfoCanvasType type) {
               // None is only ever the screensaver's passing choice.
               if (!tabletInfoCanvasTypeDropdown.Offers(type)) return;
               tabletInfoCanvasTypeDropdown.Select(type);
               // Reached only for a type that the dropdown offers, so a passing None never
               // replaces the stored choice.
               Tessel::SetInt(Keys::TabletInfoCanvasType, static_cast<int32_t>(type));
           });
}

void VehicleView::ListenToPlacementButtons() {
    using namespace Directions;
    // Left and right are those of someone who faces the vehicle's front.
    const std::pair<Button&, Vector3> moves[] = {
        {upOffsetButton, Up * VerticalPositionOffsetValue},
        {downOffsetButton, -Up * VerticalPositionOffsetValue},
        {rightOffsetButton, -Right * HorizontalPositionOffsetValue},
        {leftOffsetButton, Right * HorizontalPositionOffsetValue},
        {forwardOffsetButton, Forward * HorizontalPositionOffsetValue},
        {backwardOffsetButton, -Forward * HorizontalPositionOffsetValue},
    };
    // The offset is captured by value, since the array is gone once this method returns.
    for (const auto& [button, offset] : moves) button.OnClick.Subscribe(Lifetime(), [this, offset] { Move(offset); });

    rotationPosOffsetButton.OnClick.Subscribe(Lifetime(), [this] { Turn(RotationOffsetValue); });
    rotationNegOffsetButton.OnClick.Subscribe(Lifetime(), [this] { Turn(-RotationOffsetValue); });
    increaseScaleButton.OnClick.Subscribe(Lifetime(), [this] { ChangeScale(ScaleOffsetValue); });
    decreaseScaleButton.OnClick.Subscribe(Lifetime(), [this] { ChangeScale(-ScaleOffsetValue); });
    resetPositionButton.OnClick.Subscribe(Lifetime(), [this] { ConfirmReset(); });
    resetPositionButton2.OnClick.Subscribe(Lifetime(), [this] { ConfirmReset(); });
}

void VehicleView::ListenToPresentationControls() {
    // A choice goes out only as a request; what is shown, and stored for the tablet type, changes
    // in FollowPresentation.
    spawnAnimationDropdown.OnChosen.Subscribe(
        Lifetime(), [this](SpawnAnimationType type) { actionMap.RequestSetSpawnAnimationType(type); });
    showInfoBoxesToggle.OnValueChanged.Subscribe(
        Lifetime(), [this](bool enabled) { actionMap.RequestSetVehicleInfoBoxedEnabled(enabled); });
    tabletInfoCanvasTypeDropdown.OnChosen.Subscribe(
        Lifetime(), [this](VehicleInfoCanvasType type) { actionMap.RequestSetVehicleTabletInfoCanvasType(type); });
}

// Turns the offset with the vehicle, so that the buttons work along its own axes. At 180 degrees,
// a forward step of 0.1 moves the origin 0.1 against the room's Forward. Vertical steps are
// unaffected, as the turn is about Up.
void VehicleView::Move(Vector3 localOffset) {
    actionMap.RequestSetVehicleOriginPosition(vehiclePosition +
                                              AngleAxis(vehicleRotationY, Directions::Up) * localOffset);
}

// Wraps the angle into one turn: 355 + 10 becomes 5, and 5 - 10 becomes 355. The field is set at
// once, so a second press builds on the first even before the state answers.
void VehicleView::Turn(float degrees) {
    vehicleRotationY = Repeat(vehicleRotationY + degrees, 360);
    actionMap.RequestSetVehicleOriginRotationY(vehicleRotationY);
}

// Drops a step that would leave the range instead of clamping it. The limits are shifted by the
// offset: at MaxVehicleScale, a step of 1 compares with MaxVehicleScale - 1 and returns, while one
// below the maximum still passes.
void VehicleView::ChangeScale(int offset) {
    if (vehicleScale < MinVehicleScale - offset || vehicleScale > MaxVehicleScale - offset) return;
    actionMap.RequestSetVehicleScale(vehicleScale + offset);
}

// The callback captures the action map and not this view, so it does not need the view to exist
// when the operator accepts.
void VehicleView::ConfirmReset() {
    ServiceLocator::Get<DialogBoxController>().ShowDialogBox(
        "Dialog/VehiclePositionReset/Header", "Dialog/VehiclePositionReset/Description", "Dialog/Buttons/Deny",
        "Dialog/Buttons/Accept", {}, [&actions = actionMap] {
            // Only position and rotation are reset; the scale stays. The fields and preferences
            // follow through FollowPlacement.
            actions.RequestSetVehicleOriginPosition(DefaultVehicleOriginPosition);
            actions.RequestSetVehicleOriginRotationY(DefaultVehicleOriginPRotationY);
        });
}

}  // namespace corvane
