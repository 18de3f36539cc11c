#include "apps/headset/headset_scene.h"

#include "apps/headset/headset_app_lifetime_service_initializer.h"
#include "assets/sync/headset_asset_syncer.h"
#include "headset/hands/hand_visualization_controller.h"
#include "headset/hands/info_screen_gesture_controller.h"
#include "headset/hands/tracked_hand.h"
#include "headset/meshing/spatial_meshing.h"
#include "headset/overlays/debug_info_canvas.h"
#include "headset/system/enable_pxr_see_through.h"
#include "headset/tracking/headset_pose_tracker.h"
#include "headset/tracking/headset_tracking_service.h"
#include "headset/tracking/spatial_anchor_visualizer.h"
#include "headset/tracking/tracked_head.h"
#include "net/client/velora_network_client.h"
#include "net/discovery/velora_network_discovery.h"
#include "platform/bundles/built_in_assets.h"
#include "platform/device/simulator/headset/screencast_camera.h"
#include "platform/device/simulator/headset/see_through_view.h"
#include "platform/device/simulator/headset/simulated_headset.h"
#include "platform/device/simulator/headset/simulator_hint.h"
#include "presentation/audio/background_music_player.h"
#include "presentation/audio/interaction_sounds.h"
#include "presentation/environment/ground_loader.h"
#include "presentation/environment/surroundings.h"
#include "presentation/environment/virtual_display_loader.h"
#include "presentation/rig/vehicle_rig.h"
#include "presentation/status/spatial_overlay_controller.h"
#include "presentation/triggers/interactive_trigger.h"
#include "presentation/vehicle/headset_vehicle_environment_controller.h"
#include "presentation/vehicle/headset_vehicle_loader.h"
#include "services/headset/headset_sleep_detector.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

HeadsetVehicleEnvironmentController::Inputs FindInputsOfShowGate() {
    using ServiceLocator::Get;
    return {Get<HeadsetTrackingService>().OnCalibrationStatusChanged().AsStream().Select(
                &CalibrationStatus::CalibrationPhase),
            Get<HeadsetAssetSyncer>().SyncStatusSubject(),
            Get<INetworkClient>().NetworkClientStateSubject().Select(&NetworkClientState::ConnectionState)};
}

// Each Add function builds one branch of the scene. Nothing in it runs before the whole scene exists.
struct HeadsetScene {
    SceneObject& Top;
    Application& App;
    HeadsetAppLifetimeServiceInitializer& Root;
    SceneObject& Head = Top.CreateChild("Head");

    void AddNetwork() {
        SceneObject& network = Top.CreateChild("Network");
        network.AddComponent<VeloraNetworkDiscovery>();
        Root.NetworkClient = network.AddComponent<VeloraNetworkClient>();
    }

    void AddAssets() {
        auto& syncer = Root.AddComponentService(Top.CreateChild("AssetSyncer").AddComponent<HeadsetAssetSyncer>());
        Root.AddAssetService<IAssetCacheCleaner>(syncer);
    }

    void AddHead() {
        Head.AddComponent<TrackedHead>();
        auto& camera = Head.AddComponent<Camera>();
        camera.IsMain = true;
        camera.FieldOfView = 50;
        Head.AddComponent<EnablePxrSeeThrough>();
        Root.AddComponentService(Head.AddComponent<HeadsetPoseTracker>(Head.Transform()));
        auto& debugInfo = DebugInfoCanvas::Create(Head);
        Root.AddComponentService(debugInfo);
        Head.AddComponent<InfoScreenGestureController>(*debugInfo.Object().GetComponent<CanvasGroup>());

        SimulatedHeadset& headset = App.Device().HeadsetSimulator();
        SceneObject& simulator = Top.CreateChild("Simulator");
        simulator.AddComponent<SeeThroughView>(headset);
        simulator.AddComponent<SimulatorHint>(headset.Keys(), camera);
        Head.CreateChild("Screencast")
            .AddComponent<ScreencastCamera>(headset.Screencast(), camera, App.ListenAddress());
    }

    void AddHands() {
        constexpr float FingertipRadius = 0.02f;
        SceneObject& hands = Top.CreateChild("Hands");
        auto& events = hands.AddComponent<HandTrackingEventsWrapper>(App.Device().Headset().Hands());
        Root.AddComponentService(events);

        auto& right = TrackedHand::Create(hands, "Right hand", events.RightHandTrackingEvents);
        auto& left = TrackedHand::Create(hands, "Left hand", events.LeftHandTrackingEvents);
        for (const TrackedHand* hand : {&right, &left}) {
            hand->Fingertip().AddComponent<SphereCollider>().Radius = FingertipRadius;
            hand->Fingertip().AddComponent<InteractiveTriggerInteractor>();
        }
        hands.AddComponent<HandVisualizationController>(right.Visualizer(), left.Visualizer());
    }

    void AddRig() {
        Top.CreateChild("Anchor").AddComponent<SpatialAnchorVisualizer>();

        Root.AddComponentService(
            Top.CreateChild("Room mesh").AddComponent<SpatialMeshing>(App.Device().Headset().Meshing()));

        Head.AddComponent<HeadsetSleepDetector>();
    }

    // There is no infinite ground: the wearer sees the room's own floor.
    void AddShow() {
        const auto rig = VehicleRig::Build(Top);
        BuildSky(Top);

        // The gate comes first, so that it listens before any loader starts.
        auto& loaders = Top.CreateChild("Loaders");
        loaders.AddComponent<HeadsetVehicleEnvironmentController>(FindInputsOfShowGate);
        loaders.AddComponent<HeadsetVehicleLoader>(rig.VehicleParent);
        loaders.AddComponent<GroundLoader>(rig.Origin, nullptr);
        loaders.AddComponent<VirtualDisplayLoader>(MakeVirtualDisplayTemplate(), rig.Origin);
    }

    void AddAudio() {
        auto& music = Top.CreateChild("Music");
        music.AddComponent<AudioSource>();
        music.AddComponent<BackgroundMusicPlayer>();

        auto& pinch = Top.CreateChild("PinchSound").AddComponent<AudioSource>();
        pinch.SetClip(BuiltInAssets::Load<AudioClip>({App.Device().Folders().Package / "assets/sounds/pinch.wav"}));
        pinch.Object().AddComponent<HandGestureAudioTrigger>(pinch, GestureHand::Right);
    }

    void AddOverlays() { SpatialOverlayController::Create(Top); }
};

}  // namespace

ServiceInitializerBase& BuildHeadsetScene(SceneObject& top, Application& application) {
    auto& root = top.CreateChild("Services").AddComponent<HeadsetAppLifetimeServiceInitializer>(application.Settings());
    top.CreateChild("Store").AddComponent<OrinRedux>();

    HeadsetScene scene{top, application, root};
    scene.AddNetwork();
    scene.AddAssets();
    scene.AddHead();
    scene.AddHands();
    scene.AddRig();
    scene.AddShow();
    scene.AddAudio();
    scene.AddOverlays();
    return root;
}

}  // namespace corvane
