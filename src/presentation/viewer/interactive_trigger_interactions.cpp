/*
 * Turns a press on the viewer's picture into a click on the trigger spot under it. A pointer going
 * down casts a ray from the main camera and remembers the trigger it hits, and the same pointer
 * going up releases that trigger.
 */
#include "presentation/viewer/interactive_trigger_interactions.h"

#include "engine/scene/scene_object.h"

namespace corvane {

InteractiveTriggerInteractions::InteractiveTriggerInteractions(DragArea& viewImage, GpuRaycaster& gpuRaycaster)
    : gpuRaycaster(gpuRaycaster) {
    viewImage.OnPointerDown.Subscribe(Lifetime(), [this](const PointerEvent& pointer) { OnPointerDown(pointer); });
    viewImage.OnPointerUp.Subscribe(Lifetime(), [this](const PointerEvent& pointer) { OnPointerUp(pointer); });
}

void InteractiveTriggerInteractions::OnPointerDown(const PointerEvent& pointer) {
    // The first pointer holds the claim until it is lifted, even if it hit nothing, so a second
    // finger cannot press another spot.
    if (currentPointerId || !Camera::Main()) return;
    currentPointerId = pointer.PointerId;

    const auto ray = Camera::Main()->ViewportPointToRay(pointer.ViewportPoint);
    const auto spot = SphereCollider::SphereCast(ray, SphereRaycastRadius, SphereRaycastMaxDistance);
    if (!spot) return;
    // Only now, since asking what is drawn there costs a picture.
    const auto surface = gpuRaycaster->CastGpuRay(ray);
    // A spot at 2.0 is blocked by a surface at 1.8 or at exactly 2.0, but not by one at 2.3.
    if (surface && surface->Distance <= spot->Distance) return;
    interactiveTrigger = spot->Collider->Object().GetComponent<InteractiveTriggerInteractable>();
    if (interactiveTrigger) interactiveTrigger->OnClickDownInteractiveTrigger();
}

void InteractiveTriggerInteractions::OnPointerUp(const PointerEvent& pointer) {
    if (pointer.PointerId != currentPointerId) return;
    currentPointerId.reset();
    if (const auto pressed = std::exchange(interactiveTrigger, nullptr)) pressed->OnClickUpInteractiveTrigger();
}

}  // namespace corvane
