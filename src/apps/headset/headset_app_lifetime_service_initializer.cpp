#include "apps/headset/headset_app_lifetime_service_initializer.h"

#include "core/utilities/observable_utils.h"
#include "platform/device/device.h"
#include "presentation/materials/render_service.h"
#include "presentation/materials/shader_service.h"

namespace corvane {

using ServiceLocator::Get;

void HeadsetAppLifetimeServiceInitializer::RegisterCustomServices() {
    Device::Current().Application().Quitting.Subscribe(Lifetime(), [this] { QuitActions.Emit(); });

    // -> ClientActionMap as IActionMap

    // -> ContentManager as IContentManager

    LifetimeServiceInitializer::RegisterCustomServices();

    // -> ClientTriggerService as ITriggerService

    // -> InputActions

    RegisterNetworkServices();
    RegisterPresentationServices();
    RegisterLogServices();
    RegisterDeviceServices();
}

void HeadsetAppLifetimeServiceInitializer::RegisterNetworkServices() {
    // -> the network client as VeloraNetworkClient, INetworkClient and INetworkClientSender; its StateUpdateHandler
}

void HeadsetAppLifetimeServiceInitializer::RegisterPresentationServices() {
    // -> AudioMixerService

    Provide<RenderService>(settings.SupportedDevices);

    Provide<ShaderService>(settings.ShaderServiceResources);
}

void HeadsetAppLifetimeServiceInitializer::RegisterLogServices() {
    // -> ApplicationLogSender, ApplicationLogDispatcher, LocalLogFileManager
}

void HeadsetAppLifetimeServiceInitializer::RegisterDeviceServices() {
    // -> HeadsetFirmwareUpdater (created here, registered below)

    // -> PicoEnterpriseService

    // -> HeadsetTrackingService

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

    // -> NetworkClientAutoConnector
}

}  // namespace corvane
