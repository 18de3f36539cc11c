// Places the vehicle in the room and chooses how it is presented. It also keeps the placement: it stores every change,
// whoever made it, and starts the show with what was stored.
#pragma once

#include "engine/math/math.h"
#include "model/vehicle/vehicle_presentation.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/toggle.h"
#include "ui/localization/enum_dropdown.h"
#include "ui/tabs/view.h"

namespace corvane {

class IActionMap;

class VehicleView final : public View {
public:
    static constexpr std::string_view ScaleTextFormat = "{0}%";
    static constexpr int ScaleOffsetValue = 1;                    // Percent.
    static constexpr float HorizontalPositionOffsetValue = 0.1f;  // Metres.
    static constexpr float VerticalPositionOffsetValue = 0.05f;   // Metres.
    static constexpr float RotationOffsetValue = 10;              // Degrees.

    VehicleView();

    // Requests the stored placement, then follows the state, then connects the controls. The
    // constructor does none of this, so the controls have no effect before this call.
    void Initialize() override;

private:
    void RequestStoredValues();
    void FollowPlacement();
    void FollowPresentation();
    void ListenToPlacementButtons();
    void ListenToPresentationControls();

    // The offset is in metres along the vehicle's own axes, not the room's.
    void Move(Vector3 localOffset);
    // Takes either sign; the resulting angle wraps within a full turn.
    void Turn(float degrees);
    // The offset is in percent. Nothing is requested if the result would lie outside the allowed
    // range.
    void ChangeScale(int offset);
    void ConfirmReset();

    IActionMap& actionMap;
    // The placement last heard from the state, from which the buttons calculate. The zeros only
    // hold until FollowPlacement has run.
    Vector3 vehiclePosition{0};
    float vehicleRotationY = 0;
    int vehicleScale = 0;

    Button resetPositionButton{this, "resetPositionButton"};
    Button resetPositionButton2{this, "resetPositionButton2"};
    Button upOffsetButton{this, "upOffsetButton"};
    Button downOffsetButton{this, "downOffsetButton"};
    Button rightOffsetButton{this, "rightOffsetButton"};
    Button leftOffsetButton{this, "leftOffsetButton"};
    Button forwardOffsetButton{this, "forwardOffsetButton"};
    Button backwardOffsetButton{this, "backwardOffsetButton"};
    Button rotationPosOffsetButton{this, "rotationPosOffsetButton"};
    Button rotationNegOffsetButton{this, "rotationNegOffsetButton"};
    // Locked while the camera is cinematic; the scale buttons are not among them. The list holds
    // addresses of this object's own members, so it is valid only while the view stays where it
    // was constructed.
    std::vector<Button*> vehicleControlButtons{&resetPositionButton,    &resetPositionButton2, &upOffsetButton,
                                               &downOffsetButton,       &rightOffsetButton,    &leftOffsetButton,
                                               &forwardOffsetButton,    &backwardOffsetButton, &rotationPosOffsetButton,
                                               &rotationNegOffsetButton};
    Label rotationText{this, "rotationText"};

    Button increaseScaleButton{this, "increaseScaleButton"};
    Button decreaseScaleButton{this, "decreaseScaleButton"};
    Label scaleText{this, "scaleText"};

    EnumDropdown<SpawnAnimationType> spawnAnimationDropdown;
    Toggle showInfoBoxesToggle{this, "showInfoBoxesToggle"};
    // Can be without a matching entry for the state's type, in which case it keeps its last
    // selection.
    EnumDropdown<VehicleInfoCanvasType> tabletInfoCanvasTypeDropdown;
};

}  // namespace corvane
