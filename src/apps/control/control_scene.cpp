#include "apps/control/control_scene.h"

#include "apps/control/apk_debug_logger.h"
#include "apps/control/control_app_lifetime_service_initializer.h"
#include "assets/host/asset_host.h"
#include "assets/sync/control_asset_syncer.h"
#include "net/discovery/velora_network_discovery.h"
#include "net/server/velora_network_server.h"
#include "services/notices/quit_button_control_service.h"
#include "state/orin_redux.h"
#include "ui/loading/loading_screen_initializer.h"
#include "ui/quick/operator_window.h"
#include "ui/shell/operator_screen.h"
#include "views/operator_tabs.h"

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

        // -> network video output
    }

    void AddEnvironment() {
        // -> sky, illumination, ground and virtual display
    }

    void AddAudio() {
        // -> background music and interface sounds
    }

    void AddVehicle() {
        // -> vehicle origin, loader and VehicleRotation
    }

    void AddViewer() {
        // -> cameras of the vehicle viewer

        // -> headset avatars, rulers and info canvases
    }

    void AddOperatorScreen() {
        auto& object = Top.CreateChild("OperatorScreen");
        auto& screen = Root.AddComponentService(object.AddComponent<OperatorScreen>(
            CreateOperatorTab, [] { return ServiceLocator::Get<QuitButtonControlService>().IsQuitButtonAvailable(); }));
        Root.AddAssetService(screen.Toasts());
        Root.AddAssetService<IToasts>(screen.Toasts());
        Root.AddAssetService(screen.Scale());
        object.AddComponent<LoadingScreenInitializer>(screen.LoadingLayer());
        Root.AddComponentService(object.AddComponent<OperatorWindow>(screen.Canvas()));
    }

    void AddDiagnostics() {
        Top.CreateChild("ApkDebugLogger").AddComponent<ApkDebugLogger>();

        // -> test runs
    }
};

}  // namespace

ServiceInitializerBase& BuildControlScene(SceneObject& top, Application& application) {
    auto& root = top.CreateChild("Services").AddComponent<ControlAppLifetimeServiceInitializer>(application.Settings());
    top.CreateChild("Store").AddComponent<OrinRedux>();

    ControlScene scene{top, application, root};
    scene.AddNetwork();
    scene.AddAssets();
    scene.AddEnvironment();
    scene.AddAudio();
    scene.AddVehicle();
    scene.AddViewer();
    scene.AddOperatorScreen();
    scene.AddDiagnostics();
    return root;
}

}  // namespace corvane
