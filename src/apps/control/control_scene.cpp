#include "apps/control/control_scene.h"

#include "apps/control/apk_debug_logger.h"
#include "apps/control/control_app_lifetime_service_initializer.h"
#include "assets/host/asset_host.h"
#include "assets/sync/control_asset_syncer.h"
#include "assets/video/custom_ndi_sender.h"
#include "diagnostics/test_runs/memory_stress_test_runner.h"
#include "diagnostics/test_runs/performance_test_runner.h"
#include "diagnostics/test_runs/vehicle_selection_carousel.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/server/velora_network_server.h"
#include "platform/video/mpeg_ts_video_sender.h"
#include "platform/window/window_system.h"
#include "presentation/environment/ground_loader.h"
#include "presentation/environment/reflection_thumbnail_capture_controller.h"
#include "presentation/environment/surroundings.h"
#include "presentation/environment/virtual_display_loader.h"
#include "presentation/rig/vehicle_rig.h"
#include "presentation/vehicle/vehicle_loader.h"
#include "presentation/viewer/viewer_rig.h"
#include "services/notices/quit_button_control_service.h"
#include "state/orin_redux.h"
#include "ui/loading/loading_screen_initializer.h"
#include "ui/overlays/block_interactions_overlay.h"
#include "ui/overlays/frame_rate_overlay.h"
#include "ui/quick/operator_window.h"
#include "ui/shell/operator_screen.h"
#include "views/operator_tabs.h"
#include "views/stream/video_stream_player.h"

namespace corvane {
namespace {

// Each Add function builds one branch of the scene. Nothing in it runs before the whole scene exists.
struct ControlScene {
    SceneObject& Top;
    Application& App;
    ControlAppLifetimeServiceInitializer& Root;

    void AddNetwork() {
        SceneObject& network = Top.CreateChild("Network");
        network.AddComponent<VeloraNetworkDiscovery>();
        Root.NetworkServer = network.AddComponent<VeloraNetworkServer>();
    }

    void AddAssets() {
        Top.CreateChild("AssetHost").AddComponent<AssetHost>();
        Root.AddComponentService(Top.CreateChild("AssetSyncer").AddComponent<ControlAssetSyncer>());
    }

    VehicleRig AddShow() {
        const auto rig = VehicleRig::Build(Top);
        Root.AddComponentService(rig.Turntable);
        BuildSky(Top);

        auto& loaders = Top.CreateChild("Loaders");
        loaders.AddComponent<VehicleLoader>(rig.VehicleParent);
        loaders.AddComponent<GroundLoader>(rig.Origin, BuildInfiniteGround(Top));
        loaders.AddComponent<VirtualDisplayLoader>(MakeVirtualDisplayTemplate(), rig.Origin);
        return rig;
    }

    void AddViewer(const VehicleRig& rig, OperatorScreen& screen) {
        auto& viewer = BuildVehicleViewer(Top, rig.Turntable.Object(), screen.ViewerLayer());
        Root.AddComponentService(*viewer.GetComponent<VehicleCinematicCameraController>());
        Root.AddComponentService(ReflectionThumbnailCaptureController::Create(Top));
        AddVideo(*viewer.GetComponentInChildren<Camera>(Search::IncludeInactive), screen);
    }

    void AddVideo(Camera& vehicleCamera, OperatorScreen& screen) {
        auto& video = Top.CreateChild("Video");
        video.AddComponent<VideoStreamPlayer>(std::make_unique<LiveStreamPlayer>(), screen.ViewerLayer());
        const MpegTsVideoSender::Screen window{WindowSystem::QuickWindowSize, WindowSystem::GrabQuickWindow};
        video.AddComponent<CustomNdiSender>(std::make_unique<MpegTsVideoSender>(App.ListenAddress(), window),
                                            vehicleCamera);
    }

    OperatorScreen& AddOperatorScreen() {
        auto& object = Top.CreateChild("OperatorScreen");
        auto& screen = Root.AddComponentService(object.AddComponent<OperatorScreen>(
            CreateOperatorTab, [] { return ServiceLocator::Get<QuitButtonControlService>().IsQuitButtonAvailable(); }));
        Root.AddAssetService(screen.Toasts());
        Root.AddAssetService<IToasts>(screen.Toasts());
        Root.AddAssetService(screen.Scale());
        object.AddComponent<LoadingScreenInitializer>(screen.LoadingLayer());
        Root.AddComponentService(object.AddComponent<OperatorWindow>(screen.Canvas()));
        return screen;
    }

    void AddDiagnostics(OperatorScreen& screen) {
        Top.CreateChild("ApkDebugLogger").AddComponent<ApkDebugLogger>();

        auto& overlays = screen.OverlayLayer();
        Root.AddComponentService(
            Top.CreateChild("InteractionBlock").AddComponent<BlockInteractionsOverlayEnabler>(overlays));
        Root.AddComponentService(Top.CreateChild("FrameRateOverlay").AddComponent<FrameRateOverlay>(overlays));

        const TestRunSettings& settings = App.Settings().TestRunSettings;
        auto& testRuns = Top.CreateChild("TestRuns");
        Root.AddComponentService(testRuns.AddComponent<PerformanceTestRunner>());
        testRuns.AddComponent<MemoryStressTestRunner>(settings);
        testRuns.AddComponent<VehicleSelectionCarousel>(Seconds(settings.RemainOnItemDurationSeconds));
    }
};

}  // namespace

ServiceInitializerBase& BuildControlScene(SceneObject& top, Application& application) {
    auto& root = top.CreateChild("Services").AddComponent<ControlAppLifetimeServiceInitializer>(application.Settings());
    top.CreateChild("Store").AddComponent<OrinRedux>();

    ControlScene scene{top, application, root};
    scene.AddNetwork();
    scene.AddAssets();
    const auto rig = scene.AddShow();
    auto& screen = scene.AddOperatorScreen();
    scene.AddViewer(rig, screen);
    scene.AddDiagnostics(screen);
    return root;
}

}  // namespace corvane
