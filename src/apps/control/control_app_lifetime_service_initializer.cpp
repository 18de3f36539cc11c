#include "apps/control/control_app_lifetime_service_initializer.h"

#include "apps/control/show_headset_log_standing.h"
#include "assets/sync/control_asset_syncer.h"
#include "content/content_initializer.h"
#include "content/domains/content_manager.h"
#include "content/download/content_downloader.h"
#include "content/http/internet_connectivity_watcher.h"
#include "content/http/streaming_http_client.h"
#include "content/import/content_importer.h"
#include "core/context/corvane_application_context.h"
#include "core/input/input_actions.h"
#include "diagnostics/logs/application_log_exporter.h"
#include "diagnostics/metrics/app_metrics.h"
#include "diagnostics/system/headset_update_logger.h"
#include "diagnostics/telemetry/vadedod_iot_hub_client.h"
#include "model/notifications/i_toasts.h"
#include "net/server/state_sharing_proxy.h"
#include "net/server/velora_network_server.h"
#include "platform/audio/audio_mixer.h"
#include "presentation/materials/render_service.h"
#include "presentation/materials/shader_service.h"
#include "services/audio/audio_service.h"
#include "services/environment/environment_service.h"
#include "services/headset/headset_mode_services.h"
#include "services/headset/headset_update_services.h"
#include "services/headset/system_time_services.h"
#include "services/notices/operator_notices.h"
#include "services/notices/quit_button_control_service.h"
#include "services/screensaver/screen_sleep_timeout_service.h"
#include "services/screensaver/screensaver_service.h"
#include "services/shortcuts/shortcuts_service.h"
#include "services/triggers/server_trigger_service.h"
#include "services/vehicle/server_auto_rotation_service.h"
#include "services/vehicle/vehicle_service.h"
#include "state/orin_redux.h"
#include "state/server_action_map.h"
#include "ui/feedback/dialog_box_controller.h"
#include "ui/overlays/frame_rate_overlay.h"
#include "ui/shell/operator_screen.h"

namespace corvane {

using ServiceLocator::Get;

void ControlAppLifetimeServiceInitializer::RegisterCustomServices() {
    if (!NetworkServer) throw std::runtime_error("The start-up scene has no network server");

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
    const ServiceSettings& services = settings.ServiceSettings;
    const std::filesystem::path& authorities = services.TrustedAuthorityFile.Path;

    auto& watcher = Create<InternetConnectivityWatcher>(services.ConnectivityProbeUrl, authorities);
    auto& httpClient = Provide<StreamingHttpClient, IHttpClient>(watcher.IsConnected(), authorities);
    auto& manager = Provide<ContentManager, IContentManager>(settings.DomainInclusionSettings.Domains);
    auto& importer =
        Provide<ContentImporter>(GetRuntimeVersion(), Get<IActionMap>(), ContentKey::FromHex(services.ContentKey));
    auto& downloader =
        Provide<ContentDownloader>(httpClient, GetRuntimeVersion(), manager.GetKnownDomainIds(), services);
    Provide<ContentInitializer>(downloader, importer);
}

void ControlAppLifetimeServiceInitializer::RegisterVehicleServices() {
    Provide<VehicleService>(Get<IActionMap>(), Get<IContentManager>());
    Provide<ServerAutoRotationService>(Get<IActionMap>());

    Register<INetworkServer>(*NetworkServer);
    Register<INetworkServerSender>(*NetworkServer);
    Register<INetworkServerMessageReceiver>(*NetworkServer);

    Provide<ServerTriggerService, ITriggerService>(Get<IActionMap>(), Get<IContentManager>());
}

void ControlAppLifetimeServiceInitializer::RegisterOperatorServices() {
    Provide<InputActions>().Enable();

    Provide<ShortcutsService>(Get<IActionMap>(), Get<InputActions>());

    Provide<DialogBoxController>(Get<OperatorScreen>().DialogLayer());

    Provide<ScreensaverService>();
}

void ControlAppLifetimeServiceInitializer::RegisterLogServices() {
    Provide<ShowHeadsetLogStanding>();
    Provide<LocalLogFileManager>(Provide<ApplicationLogDispatcher>(), settings.LogSettings.LocalLogFileCount);
    Provide<RemoteLogFileManager>(*NetworkServer, settings.LogSettings.RemoteLogFileCount);

    Provide<ApplicationLogExporter>(Get<LocalLogFileManager>(), Get<RemoteLogFileManager>(),
                                    Get<DialogBoxController>());

    Provide<HeadsetUpdateLogger>();
}

void ControlAppLifetimeServiceInitializer::RegisterShowServices() {
    Provide<AudioService>(Get<IActionMap>(), Get<AudioMixer>(), Get<IContentManager>());

    Provide<StateSharingProxy>(*NetworkServer);

    Provide<EnvironmentService>(Get<IActionMap>(), Get<IContentManager>());

    Provide<QuitButtonControlService>();

    Provide<ServerSystemTimeService>(*NetworkServer);

    auto& hubClient = Create<VadedodIotHubClient>(Get<IHttpClient>(), settings.ServiceSettings);
    auto& telemetry = Create<TelemetryService>(Get<IContentManager>(), Get<CorvaneApplicationContext>(), hubClient,
                                               settings.ServiceSettings);
    Register<IMetrics>(Provide<AppMetrics>(Get<IActionMap>(), Get<IContentManager>(), telemetry));

    Provide<HeadsetTrackingModeService>(Get<IActionMap>());

    Provide<RenderService>(settings.SupportedDevices);

    Provide<ShaderService>(settings.ShaderServiceResources);

    Provide<HeadsetMeshingModeService>(Get<IActionMap>());
}

void ControlAppLifetimeServiceInitializer::RegisterWatchers() {
    Provide<HeadsetUpdateNotificationService>(Get<DialogBoxController>());

    Provide<HeadsetAppVersionWatcher>();

    Provide<ScreenSleepTimeoutService>();

    Provide<SafetyNotificationService>(Get<DialogBoxController>());

    Provide<NoDomainsAvailableService>(Get<DialogBoxController>());

    Provide<ContentInitializationNotificationService>(Get<ContentDownloader>().DownloadStatus(),
                                                      Get<ControlAssetSyncer>().SyncStatusSubject(),
                                                      Get<DialogBoxController>());

    Provide<UnsavedPreferencesNotificationService>(Get<IToasts>());
}

void ControlAppLifetimeServiceInitializer::Start() {
    // The show that the tablet restores from its content and preferences is whole once the import has had its result:
    // the services push their stored values as the domains arrive. A headset that finds a restarted tablet keeps the
    // vehicle that it shows until then, and for good if the tablet restores the same one.
    NetworkServer->HoldBackState();
    Observe(&VeloraState::ContentImportState, &ContentImportState::ContentImportStatus)
        .Subscribe(Lifetime(), [server = NetworkServer](ContentImportStatus status) {
            if (server && (status == ContentImportStatus::Done || status == ContentImportStatus::Failed)) {
                server->ShareState();
            }
        });
    NetworkServer->StartNetworkServer();

    Provide<FrameRateOverlayEnabler>();
}

}  // namespace corvane
