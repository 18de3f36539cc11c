#include "apps/headset/headset_app_lifetime_service_initializer.h"

#include "assets/sync/headset_asset_syncer.h"
#include "content/domains/content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/input/input_actions.h"
#include "core/utilities/observable_utils.h"
#include "diagnostics/logs/application_log_sender.h"
#include "diagnostics/logs/local_log_file_manager.h"
#include "headset/system/headset_sleep_prevention_service.h"
#include "headset/system/pico_enterprise_service.h"
#include "headset/tracking/headset_pose_tracker.h"
#include "headset/tracking/headset_tracking_service.h"
#include "headset/updates/headset_firmware_updater.h"
#include "headset/updates/headset_updater.h"
#include "net/client/state_update_handler.h"
#include "net/client/velora_network_client.h"
#include "net/discovery/velora_network_discovery.h"
#include "platform/device/device.h"
#include "presentation/audio/audio_mixer_service.h"
#include "presentation/materials/render_service.h"
#include "presentation/materials/shader_service.h"
#include "services/headset/hand_services.h"
#include "services/headset/headset_device_services.h"
#include "services/headset/system_time_services.h"
#include "services/triggers/client_trigger_service.h"
#include "state/client_action_map.h"

namespace corvane {

using ServiceLocator::Get;

void HeadsetAppLifetimeServiceInitializer::RegisterCustomServices() {
    Device::Current().Application().Quitting.Subscribe(Lifetime(), [this] { QuitActions.Emit(); });

    if (!NetworkClient) throw std::runtime_error("The start-up scene has no network client");
    Provide<ClientActionMap, IActionMap>(NetworkClient.Get());

    Provide<ContentManager, IContentManager>(settings.DomainInclusionSettings.Domains);

    LifetimeServiceInitializer::RegisterCustomServices();

    Provide<ClientTriggerService, ITriggerService>(Get<IActionMap>());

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
    NetworkClient->SetStateUpdateHandler(std::make_unique<StateUpdateHandler>());
}

void HeadsetAppLifetimeServiceInitializer::RegisterPresentationServices() {
    Provide<AudioMixerService>(Get<AudioMixer>());

    Provide<RenderService>(settings.SupportedDevices);

    Provide<ShaderService>(settings.ShaderServiceResources);
}

void HeadsetAppLifetimeServiceInitializer::RegisterLogServices() {
    Provide<ApplicationLogSender>(*NetworkClient, *NetworkClient, CorvaneApplicationContext::DeviceId());
    Provide<LocalLogFileManager>(Provide<ApplicationLogDispatcher>(), MaxLocalLogFileCount);
}

void HeadsetAppLifetimeServiceInitializer::RegisterDeviceServices() {
    const auto& context = Get<CorvaneApplicationContext>();
    auto& firmwareUpdater = Create<HeadsetFirmwareUpdater>(*NetworkClient, *NetworkClient);

    Provide<PicoEnterpriseService>(settings.ServiceSettings);

    Provide<HeadsetTrackingService>(*NetworkClient, *NetworkClient);

    Provide<HeadsetBatteryService>(Get<IActionMap>(), *NetworkClient);
    Provide<HeadsetCastService>(*NetworkClient);
    Provide<HeadsetPoseService>(Get<IActionMap>(), Get<HeadsetPoseTracker>());
    Provide<HeadsetSpaceWarpService>();

    auto& updater = Provide<HeadsetUpdater>(NetworkClient->NetworkDiscovery(), context, settings.ServiceSettings);
    Register<IUpdateProgress>(updater);
    Register<HeadsetFirmwareUpdater>(firmwareUpdater);
    Provide<HeadsetSleepPreventionService>(*NetworkClient, firmwareUpdater, updater, Get<HeadsetAssetSyncer>());

    auto& handTracking = Provide<HandTrackingService>(*NetworkClient);
    QuitActions.Subscribe(handTracking.Lifetime(), [&handTracking] { handTracking.OnApplicationQuit(); });

    Provide<GestureDetectionService, IGestureDetectionService>(settings.GestureSettings,
                                                               Get<HandTrackingEventsWrapper>());

    Provide<NetworkInfoReporting>(context, Get<DebugInfoCanvas>(), *NetworkClient);

    Provide<ClientSystemTimeService>(*NetworkClient);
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
