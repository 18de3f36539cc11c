#include "apps/headset/headset_app_lifetime_service_initializer.h"

#include "assets/sync/headset_asset_syncer.h"
#include "content/domains/content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/utilities/observable_utils.h"
#include "diagnostics/logs/application_log_sender.h"
#include "diagnostics/logs/local_log_file_manager.h"
#include "engine/input/input_actions.h"
#include "headset/tracking/headset_tracking_service.h"
#include "net/client/state_update_handler.h"
#include "net/client/velora_network_client.h"
#include "platform/device/device.h"
#include "presentation/materials/render_service.h"
#include "presentation/materials/shader_service.h"
#include "state/client_action_map.h"

namespace corvane {

using ServiceLocator::Get;

void HeadsetAppLifetimeServiceInitializer::RegisterCustomServices() {
    Device::Current().Application().Quitting.Subscribe(Lifetime(), [this] { QuitActions.Emit(); });

    if (!NetworkClient) throw std::runtime_error("The start-up scene has no network client");
    Provide<ClientActionMap, IActionMap>(NetworkClient.Get());

    Provide<ContentManager, IContentManager>(settings.DomainInclusionSettings.Domains);

    LifetimeServiceInitializer::RegisterCustomServices();

    // -> ClientTriggerService as ITriggerService

    Provide<InputActions>().Enable();

    RegisterNetworkServices();
    RegisterPresentationServices();
    RegisterLogServices();
    RegisterDeviceServices();
}

void HeadsetAppLifetimeServiceInitializer::RegisterNetworkServices() {
    Register<VeloraNetworkClient>(*NetworkClient);
    Register<INetworkClient>(*NetworkClient);
    Register<INetworkClientSender>(*NetworkClient);
    Register<IAssetCacheCleaner>(Get<HeadsetAssetSyncer>());
    NetworkClient->SetStateUpdateHandler(std::make_unique<StateUpdateHandler>());
}

void HeadsetAppLifetimeServiceInitializer::RegisterPresentationServices() {
    // -> AudioMixerService

    Provide<RenderService>(settings.SupportedDevices);

    Provide<ShaderService>(settings.ShaderServiceResources);
}

void HeadsetAppLifetimeServiceInitializer::RegisterLogServices() {
    Provide<ApplicationLogSender>(*NetworkClient, *NetworkClient, CorvaneApplicationContext::DeviceId());
    Provide<LocalLogFileManager>(Provide<ApplicationLogDispatcher>(), MaxLocalLogFileCount);
}

void HeadsetAppLifetimeServiceInitializer::RegisterDeviceServices() {
    // -> HeadsetFirmwareUpdater (created here, registered below)

    // -> PicoEnterpriseService

    Provide<HeadsetTrackingService>(*NetworkClient, *NetworkClient);

    // -> HeadsetBatteryService, HeadsetCastService, HeadsetPoseService, HeadsetSpaceWarpService

    // -> HeadsetUpdater, the firmware updater, HeadsetSleepPreventionService

    // -> HandTrackingService, with its quit action

    // -> GestureDetectionService as IGestureDetectionService

    // -> NetworkInfoReporting

    // -> ClientSystemTimeService
}

void HeadsetAppLifetimeServiceInitializer::Start() {
    ObservableUtils::Delay(Lifetime(), BootstrapDelay, [this] { DelayedBootstrap(); });
}

void HeadsetAppLifetimeServiceInitializer::DelayedBootstrap() {
    if (!StartNetworkAutoConnect) return;

    networkAutoConnector.emplace(*NetworkClient).Run();
}

void HeadsetAppLifetimeServiceInitializer::OnDestroyed() {
    LifetimeServiceInitializer::OnDestroyed();
    networkAutoConnector.reset();
}

}  // namespace corvane
