#include "apps/headset/headset_scene.h"

#include "apps/headset/headset_app_lifetime_service_initializer.h"
#include "assets/sync/headset_asset_syncer.h"
#include "net/client/velora_network_client.h"
#include "net/discovery/velora_network_discovery.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// Each Add function builds one branch of the scene. Nothing in it runs before the whole scene exists.
struct HeadsetScene {
    SceneObject& Top;
    Application& App;
    HeadsetAppLifetimeServiceInitializer& Root;

    void AddNetwork() {
        SceneObject& network = Top.CreateChild("Network");
        network.AddComponent<VeloraNetworkDiscovery>();
        Root.NetworkClient = network.AddComponent<VeloraNetworkClient>();
    }

    void AddAssets() { Root.AddComponentService(Top.CreateChild("AssetSyncer").AddComponent<HeadsetAssetSyncer>()); }

    void AddRig() {
        // -> head camera and HeadsetPoseTracker

        // -> hands and HandTrackingEventsWrapper

        // -> SpatialMeshing

        // -> HeadsetSleepDetector
    }

    void AddEnvironment() {
        // -> sky, illumination, ground and virtual display
    }

    void AddAudio() {
        // -> background music
    }

    void AddVehicle() {
        // -> vehicle origin, loader and VehicleRotation
    }

    void AddOverlays() {
        // -> status overlay, DebugInfoCanvas
    }
};

}  // namespace

ServiceInitializerBase& BuildHeadsetScene(SceneObject& top, Application& application) {
    auto& root = top.CreateChild("Services").AddComponent<HeadsetAppLifetimeServiceInitializer>(application.Settings());
    top.CreateChild("Store").AddComponent<OrinRedux>();

    HeadsetScene scene{top, application, root};
    scene.AddNetwork();
    scene.AddAssets();
    scene.AddRig();
    scene.AddEnvironment();
    scene.AddAudio();
    scene.AddVehicle();
    scene.AddOverlays();
    return root;
}

}  // namespace corvane
