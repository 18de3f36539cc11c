#include "apps/control/control_app_lifetime_service_initializer.h"

#include "core/context/corvane_application_context.h"
#include "presentation/materials/render_service.h"
#include "presentation/materials/shader_service.h"
#include "state/server_action_map.h"

namespace corvane {

using ServiceLocator::Get;

void ControlAppLifetimeServiceInitializer::RegisterCustomServices() {
    Provide<ServerActionMap, IActionMap>();
    RegisterContentServices();
    LifetimeServiceInitializer::RegisterCustomServices();

    CorvaneApplicationContext::SetServerFlag(true);
    CorvaneApplicationContext::SetAssetHostUri(CorvaneApplicationContext::DefaultAssetHostUri());

    RegisterVehicleServices();
    RegisterOperatorServices();
    RegisterLogServices();
    RegisterShowServices();
    RegisterWatchers();
}

void ControlAppLifetimeServiceInitializer::RegisterContentServices() {
    // -> InternetConnectivityWatcher (not registered)

    // -> StreamingHttpClient as IHttpClient

    // -> ContentManager as IContentManager, ContentImporter, ContentDownloader, ContentInitializer
}

void ControlAppLifetimeServiceInitializer::RegisterVehicleServices() {
    // -> VehicleService

    // -> ServerAutoRotationService

    // -> the network server as INetworkServer, INetworkServerSender and INetworkServerMessageReceiver

    // -> ServerTriggerService as ITriggerService
}

void ControlAppLifetimeServiceInitializer::RegisterOperatorServices() {
    // -> InputActions

    // -> ShortcutsService

    // -> DialogBoxController

    // -> ScreensaverService
}

void ControlAppLifetimeServiceInitializer::RegisterLogServices() {
    // -> ApplicationLogDispatcher, LocalLogFileManager, RemoteLogFileManager, ApplicationLogExporter

    // -> HeadsetUpdateLogger
}

void ControlAppLifetimeServiceInitializer::RegisterShowServices() {
    // -> AudioService

    // -> StateSharingProxy

    // -> EnvironmentService

    // -> QuitButtonControlService

    // -> ServerSystemTimeService

    // -> VadedodIotHubClient and TelemetryService (not registered), AppMetrics

    // -> HeadsetTrackingModeService

    Provide<RenderService>(settings.SupportedDevices);

    Provide<ShaderService>(settings.ShaderServiceResources);

    // -> HeadsetMeshingModeService
}

void ControlAppLifetimeServiceInitializer::RegisterWatchers() {
    // -> HeadsetUpdateNotificationService

    // -> HeadsetAppVersionWatcher

    // -> ScreenSleepTimeoutService

    // -> SafetyNotificationService

    // -> NoDomainsAvailableService

    // -> ContentInitializationNotificationService
}

void ControlAppLifetimeServiceInitializer::Start() {
    // -> StartNetworkServer

    // -> FrameRateOverlayEnabler
}

}  // namespace corvane
