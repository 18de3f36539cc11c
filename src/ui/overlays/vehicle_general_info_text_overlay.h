// Shows the description of the active vehicle. It starts as a button; opened, its upper edge can be dragged.
#pragma once

#include "model/vehicle/vehicle_settings.h"
#include "ui/gestures/touch_gestures_detector.h"
#include "ui/localization/localized_text_reference.h"
#include "ui/overlays/info_text_overlay.h"

namespace corvane {

struct VehicleState;

class VehicleGeneralInfoTextOverlay final : public InfoTextOverlay {
public:
    static constexpr float MinHeight = 184;

    VehicleGeneralInfoTextOverlay();

    float PreferredHeight() const { return preferredHeight.Get(); }
    // How high it may grow, in canvas units, and how many pixels such a unit has.
    void SetRoom(float height, float scale);

    void Receive(std::string_view command, const Json& argument) override;

private:
    void OnAnimationFinished() override;
    void OnVehicleStateChanged(const VehicleState& state);
    void Resize(float height);

    std::optional<VehicleGeneralInfo> currentGeneralInfo;
    float maxHeight = MinHeight;
    float pixelsPerUnit = 1;
    float heightAtDragStart = 0;

    Property<float> preferredHeight{this, "preferredHeight", MinHeight};
    LocalizedTextReference localizedContentText{this, "localizedContentText"};
    TouchGesturesDetector touchGesturesDetector{this, "touchGesturesDetector"};
};

}  // namespace corvane
