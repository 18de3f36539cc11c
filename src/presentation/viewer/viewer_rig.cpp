/*
 * Assembles the viewer's scene objects in code, with the framing of the shots kept as constants at
 * the top. The orbit view, the test run view and the cinematic shots share one recipe,
 * AddOrbitingCamera, and differ in their Shot and in what is added around it. The interior camera
 * is the exception: it pans and tilts and follows no target. BuildVehicleViewer creates the focus
 * transforms first, because the orbiting cameras keep pointing at them, and then hands each
 * finished camera to the controller that drives it.
 */
#include "presentation/viewer/viewer_rig.h"

#include "engine/scene/scene_object.h"
#include "headset/raycast/gpu_raycaster.h"
#include "model/animation_constants.h"
#include "presentation/viewer/camera_helpers.h"

namespace corvane {
namespace {

// A vehicle's nose points along Z, so a heading of 180 faces it.
struct Shot {
    float Heading;
    float Elevation;
    float FieldOfView;
    float Distance;
    Seconds BlendTime;
};

constexpr Shot OpeningView{.Heading = 138, .Elevation = 11, .FieldOfView = 33, .Distance = 1};
// The same for every vehicle and whatever the operator was looking at, so that test runs can be compared.
constexpr Shot TestRunView{.Heading = 138, .Elevation = 14, .FieldOfView = 27, .Distance = 1.2f};
constexpr float OrbitRadius = 7;
constexpr float ClosestOrbit = 0.5f;

constexpr Seconds CinematicHold{0.5};
// The values follow the order of Shot's fields: the first entry has heading 140, elevation 11,
// field of view 36, distance 1.55 and a blend of 7 seconds. The elevations must stay within the 3
// to 75 that AddOrbitingCamera sets, and the distances must not fall below ClosestOrbit.
constexpr Shot CinematicShots[] = {
    {140, 11, 36, 1.55f, Seconds(7)}, {88, 8, 34, 1.7f, Seconds(6)},     {32, 22, 38, 1.5f, Seconds(6)},
    {-42, 11, 38, 1.4f, Seconds(7)},  {-110, 34, 40, 1.55f, Seconds(7)}, {-148, 10, 36, 1.45f, Seconds(6)},
};

// Where the vehicle stands, and the middle of its body.
struct Focus {
    Transform& Origin;
    Transform& LookAt;
};

VirtualCamera& AddOrbitingCamera(SceneObject& object, const Focus& focus, const Shot& shot) {
    auto& follow = object.AddComponent<OrbitalFollow>();
    follow.Target = focus.Origin;
    follow.Radius = OrbitRadius;
    follow.HorizontalAxis.Value = shot.Heading;
    follow.VerticalAxis = {shot.Elevation, 3, 75};
    // The shot's own distance is both the starting value and the upper limit, so an operator can
    // move closer but never further out than the opening framing. The distance scales the radius:
    // the opening view starts at 7 * 1 = 7 and can close in to 7 * 0.5 = 3.5.
    follow.RadialAxis = {shot.Distance, ClosestOrbit, shot.Distance};

    auto& camera = object.AddComponent<VirtualCamera>();
    camera.LookAt = focus.LookAt;
    camera.FieldOfView = shot.FieldOfView;
    return camera;
}

VirtualCamera& AddOrbitCamera(SceneObject& object, const Focus& focus) {
    // Just the orbit and interior cameras get an input controller; test run and cinematic cameras
    // go without, which keeps their framing fixed. The negative gain reverses vertical input and
    // damps it: 10 in becomes -6.
    object.AddComponent<InputAxisController>().Gain = {1, -0.6f};
    return AddOrbitingCamera(object, focus, OpeningView);
}

VirtualCamera& AddInteriorCamera(SceneObject& object) {
    object.AddComponent<InputAxisController>();
    object.AddComponent<PanTilt>();
    return object.AddComponent<VirtualCamera>();
}

SequencerCamera& AddCinematicCamera(SceneObject& object, const Focus& focus) {
    auto& sequencer = object.AddComponent<SequencerCamera>();
    // The sequencer and its shots start disabled, so that none of them competes for the picture
    // before the cinematic view is wanted.
    sequencer.SetEnabled(false);
    for (const auto& shot : CinematicShots) {
        // Every shot needs a child object of its own, since its follow component and its camera
        // work as a pair on one object.
        auto& camera = AddOrbitingCamera(object.CreateChild("Shot"), focus, shot);
        camera.SetEnabled(false);
        sequencer.Instructions.push_back({camera, shot.BlendTime, CinematicHold});
    }
    return sequencer;
}

Camera& AddMainCamera(SceneObject& object) {
    auto& camera = object.AddComponent<Camera>();
    camera.IsMain = true;
    camera.NearPlane = 0.05f;
    camera.FarPlane = 200;
    // The brain must sit on the same object as the camera, because the viewer controller relies on
    // the camera it is given having one.
    object.AddComponent<CameraBrain>(AnimationConstants::HeadsetPovTransition);
    return camera;
}

}  // namespace

SceneObject& BuildVehicleViewer(SceneObject& parent, SceneObject& turntable, ControlLayer& viewerLayer) {
    auto& viewer = parent.CreateChild("VehicleViewer");
    auto& origin = viewer.CreateChild("VehicleOrigin");
    // LookAt is a child of the origin, so moving the origin carries the aim point along and keeps
    // the two in step.
    const Focus focus{origin.Transform(), origin.CreateChild("LookAt").Transform()};

    viewer.AddComponent<VehicleOrbitCameraController>(AddOrbitCamera(viewer.CreateChild("OrbitCamera"), focus));
    viewer.AddComponent<Visualization::VehicleInteriorCameraController>(
        AddInteriorCamera(turntable.CreateChild("InteriorCamera")));
    viewer.AddComponent<VehicleCinematicCameraController>(
        AddCinematicCamera(viewer.CreateChild("CinematicCamera"), focus));
    viewer.AddComponent<CameraPriorityByViewMode>(
        AddOrbitingCamera(viewer.CreateChild("TestRunCamera"), focus, TestRunView), ViewModus::TestRun);
    viewer.AddComponent<HeadsetAvatarController>(parent.CreateChild("HeadsetAvatars"));
    viewer.AddComponent<GpuRaycaster>();
    viewer.AddComponent<VehicleViewerContainer>(AddMainCamera(viewer.CreateChild("MainCamera")), viewerLayer);
    return viewer;
}

}  // namespace corvane
