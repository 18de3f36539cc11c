// Lets the operator press a vehicle's trigger spots in the viewer's picture, unless something is in front of them.
#pragma once

#include "headset/raycast/gpu_raycaster.h"
#include "presentation/triggers/interactive_trigger.h"
#include "ui/gestures/drag_area.h"

namespace corvane {

class InteractiveTriggerInteractions final : public Component {
public:
    static constexpr float SphereRaycastRadius = 0.08f;
    static constexpr float SphereRaycastMaxDistance = 10;

    InteractiveTriggerInteractions(DragArea& viewImage, GpuRaycaster& gpuRaycaster);

private:
    void OnPointerDown(const PointerEvent& pointer);
    void OnPointerUp(const PointerEvent& pointer);

    Handle<GpuRaycaster> gpuRaycaster;
    Handle<InteractiveTriggerInteractable> interactiveTrigger;
    std::optional<int> currentPointerId;
};

}  // namespace corvane
