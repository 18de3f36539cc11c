/*
 * Enters the toggles, and the components that work with them, in the component registry, each
 * under a string that equals its class name. The list is the whole of the work: there are no
 * conditions, and nothing is kept between calls.
 */
#include "presentation/toggles/toggle_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/effects/flip_book_overlay_animation.h"
#include "presentation/effects/vehicle_ghost_effect_controller.h"
#include "presentation/lights/vehicle_light_switch.h"
#include "presentation/toggles/audio_source_animator_toggle.h"
#include "presentation/toggles/callback_toggle.h"
#include "presentation/toggles/canvas_toggles.h"
#include "presentation/toggles/dimensions_difference_toggle.h"
#include "presentation/toggles/effect_toggles.h"
#include "presentation/toggles/object_toggles.h"
#include "presentation/toggles/spline_toggles.h"
#include "presentation/toggles/transform_toggles.h"
#include "presentation/toggles/video_toggles.h"

namespace corvane {

// The header only declares the registry ahead, so callers do not pull in the toggles. A new
// component needs both its include above and a line here.
void RegisterToggleComponents(ComponentRegistry& registry) {
    // The string is written apart from the type, and the compiler does not compare them. Renaming
    // a class leaves its registered name as it was.
    registry.Add<AudioSourceAnimatorToggle>("AudioSourceAnimatorToggle");
    registry.Add<CallbackAnimatorToggle>("CallbackAnimatorToggle");
    registry.Add<CanvasGroupAnimatorToggle>("CanvasGroupAnimatorToggle");
    registry.Add<DimensionsDifferenceToggle>("DimensionsDifferenceToggle");
    registry.Add<HighlightAnimatorToggle>("HighlightAnimatorToggle");
    registry.Add<LoopedSplineAnimatorToggle>("LoopedSplineAnimatorToggle");
    registry.Add<LoopedTransformAnimatorToggle>("LoopedTransformAnimatorToggle");
    // Only the three final classes are entered. BaseObjectAnimatorToggle, which they share, has
    // Show and Hide but ties neither to playing in or out.
    registry.Add<ObjectAnimatorToggleOff>("ObjectAnimatorToggleOff");
    registry.Add<ObjectAnimatorToggleOffOnce>("ObjectAnimatorToggleOffOnce");
    registry.Add<ObjectAnimatorToggleOn>("ObjectAnimatorToggleOn");
    registry.Add<RulerAnimatorToggle>("RulerAnimatorToggle");
    registry.Add<SplineAnimatorToggle>("SplineAnimatorToggle");
    registry.Add<TransformPositionAnimatorToggle>("TransformPositionAnimatorToggle");
    registry.Add<TransformRotationAnimatorToggle>("TransformRotationAnimatorToggle");
    registry.Add<VideoCanvasPlayerAnimatorToggle>("VideoCanvasPlayerAnimatorToggle");
    registry.Add<VideoMeshPlayerAnimatorToggle>("VideoMeshPlayerAnimatorToggle");
    registry.Add<VisualEffectToggle>("VisualEffectToggle");

    registry.Add<ScaleCallbackToggle>("ScaleCallbackToggle");
    // These two are plain components, not toggles. SplineAnimatorToggle refers to SplineAnimator
    // objects, and each of those refers to a Spline.
    registry.Add<Spline>("Spline");
    registry.Add<SplineAnimator>("SplineAnimator");

    registry.Add<FlipBookAnimationManager>("FlipBookAnimationManager");
    registry.Add<FlipBookOverlayAnimation>("FlipBookOverlayAnimation");
    registry.Add<VehicleGhostEffectController>("VehicleGhostEffectController");
    registry.Add<VehicleLightPositionSetter>("VehicleLightPositionSetter");
    registry.Add<VehicleLightSwitch>("VehicleLightSwitch");
}

}  // namespace corvane
