/*
 * Binds the names that content uses for components to the C++ types that get created for them. The
 * names are plain strings, independent of the types: renaming a class leaves content working,
 * while changing a string cuts off the content that uses it. A new component has to be added here,
 * or in a function called from here, before content can name it.
 */
#include "presentation/presentation_components.h"

#include "assets/video/video_media_player.h"
#include "engine/scene/component_registry.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/interaction_sounds.h"
#include "presentation/canvases/info_canvas.h"
#include "presentation/canvases/ruler_canvas.h"
#include "presentation/environment/ground_controller.h"
#include "presentation/material_demo/material_sphere_spawner.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "presentation/toggles/toggle_components.h"
#include "presentation/triggers/interactive_trigger.h"
#include "presentation/triggers/trigger_provider.h"
#include "presentation/vehicle/car_plate_display.h"
#include "presentation/vehicle/interior_camera_anchors.h"
#include "presentation/vehicle/vehicle_data_provider.h"
#include "presentation/vehicle/vehicle_exterior_color_controller.h"
#include "presentation/viewer/camera_helpers.h"
#include "ui/localization/localized_canvas_text.h"

namespace corvane {

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<CarPlateDisplay>("CarPlateDisplay");
    registry.Add<VehicleDataProvider>("VehicleDataProvider");
    registry.Add<VehicleExteriorColorController>("VehicleExteriorColorController");
    // The name leaves out the namespace, so content does not see that this type lives in Behavior.
    registry.Add<Behavior::VehicleInteriorCameraController>("VehicleInteriorCameraController");

    // The first two belong on the same object: SpawnAnimationController looks for a Spawnable
    // beside it when it is created, and without one it logs an error and plays nothing.
    registry.Add<Spawnable>("Spawnable");
    registry.Add<SpawnAnimationController>("SpawnAnimationController");
    registry.Add<VehicleSpawnable>("VehicleSpawnable");

    registry.Add<InteractiveTriggerAudio>("InteractiveTriggerAudio");
    registry.Add<InteractiveTriggerInteractable>("InteractiveTriggerInteractable");
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<TriggerProvider>("TriggerProvider");
    RegisterToggleComponents(registry);

    registry.Add<AudioSource>("AudioSource");
    registry.Add<VideoMediaPlayer>("VideoMediaPlayer");
    registry.Add<VideoMeshMediaPlayer>("VideoMeshMediaPlayer");

    registry.Add<DistanceBasedScale>("DistanceBasedScale");
    // FadeSpawnAnimator also looks for this type, on the objects of canvas groups, to leave them
    // out of a fade while info boxes are disabled.
    registry.Add<InfoCanvas>("InfoCanvas");
    registry.Add<LocalizedCanvasText>("LocalizedCanvasText");
    registry.Add<LookAtCamera>("LookAtCamera");
    registry.Add<RulerCanvas>("RulerCanvas");
    registry.Add<VehicleInfoCanvasAlphaControl>("VehicleInfoCanvasAlphaControl");

    registry.Add<GroundController>("GroundController");

    // MaterialSphereSpawner is not registered, since its constructor needs two scene templates.
    registry.Add<MaterialNameWidget>("MaterialNameWidget");
    registry.Add<MaterialSphere>("MaterialSphere");
}

}  // namespace corvane
