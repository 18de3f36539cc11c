/*
 * Carries out the service jobs by sending default values as state requests, by overwriting
 * preferences or by deleting files. Jobs that delete go through DeleteAndTell, which turns a file
 * system error into a warning dialog; the others report with Tell, or open no dialog, as
 * ResetSettings does. Services are looked up at the time of the call, so they must be registered
 * before an operator starts a job.
 */
#include "views/debug/maintenance.h"

#include "assets/sync/control_asset_syncer.h"
#include "content/asset_host_constants.h"
#include "content/domains/i_content_manager.h"
#include "core/audio/audio_constants.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "core/preferences/tessel_wrapper.h"
#include "core/services/service_locator.h"
#include "model/environment/environment_constants.h"
#include "model/vehicle/vehicle_constants.h"
#include "state/i_action_map.h"
#include "state/network/server_contracts.h"
#include "ui/feedback/dialog_box_controller.h"
#include "ui/shell/scale_manager.h"

namespace corvane::Maintenance {
namespace {

namespace Keys = PreferenceKeyConstants;
using ServiceLocator::Get;

constexpr std::string_view RequiresRestart = "Dialog/Description/RequiresRestart";

void Tell(std::string_view description, std::string_view header = "Toasts/Headers/Info") {
    Get<DialogBoxController>().ShowDialogBox(header, description, "Dialog/Buttons/Okay", "", {}, {});
}

// Only filesystem_error is caught here; another exception from the deletion passes on to the
// caller. In both cases the success text is not shown.
void DeleteAndTell(std::string_view what, void (*deletion)(), std::string_view success) {
    try {
        deletion();
    } catch (const std::filesystem::filesystem_error& error) {
        DebugConsole::LogError(LogScope::System, Format("Failed to delete {0}: {1}", what, error));
        return Tell("Dialog/Description/DeletionFailed", "Toasts/Headers/Warning");
    }
    Tell(success);
}

void EmptyHostingFolder() {
    const auto folder = AssetHostConstants::HostingPath();
    // is_symlink looks at the link itself. If the hosting folder is a link, removing it leaves the
    // folder it points to and the files in there untouched; a real folder is emptied instead.
    if (std::filesystem::is_symlink(folder)) {
        std::filesystem::remove(folder);
    } else {
        FileIoUtility::DeleteFilesFromDirectory(folder, "*", true);
    }
}

void ResetVehicle(IActionMap& actions) {
    using namespace VehicleConstants;
    actions.RequestSetVehicleAutoRotation(false);
    actions.RequestSetVehicleAutoRotationTargetAngle(DefaultVehicleAutoRotationTargetAngle);
    actions.RequestSetVehicleOriginPosition(DefaultVehicleOriginPosition);
    actions.RequestSetVehicleOriginRotationY(DefaultVehicleOriginPRotationY);
    actions.RequestSetVehicleScale(DefaultVehicleScale);
    actions.RequestSetVehicleTabletInfoCanvasType(DefaultTabletInfoCanvasType);
    actions.RequestSetVehicleInfoBoxedEnabled(DefaultVehicleInfoBoxesEnabled);
    actions.RequestSetSpawnAnimationType(DefaultVehicleSpawnAnimationType);
}

void ResetAudio(IActionMap& actions, const IDomain& domain) {
    using namespace AudioConstants;
    // Runs over the values of the enum, so a group added there is reset too. Master has its own
    // default volume, the others share one.
    for (const auto group : EnumValues<AudioGroup>()) {
        actions.RequestSetVolume(group, group == AudioGroup::Master ? DefaultMasterVolume : DefaultVolume);
        actions.RequestToggleMute(group, false);
    }
    actions.RequestSetActiveBackgroundMusicId(domain.DefaultBackgroundMusicId());
}

void ResetEnvironment(IActionMap& actions, const IDomain& domain) {
    // The sky is the one default here that comes from the domain; the others are constants.
    actions.RequestSetActiveSkybox(domain.DefaultSkyboxId());
    actions.RequestSetSkyboxColorTemperature(EnvironmentConstants::DefaultSkyboxColorTemperature);
    actions.RequestSetSkyboxExposure(EnvironmentConstants::DefaultSkyboxExposure);
    actions.RequestSetEnvironmentIlluminationType(EnvironmentConstants::DefaultEnvironmentIlluminationType);
    actions.RequestSetActiveVirtualDisplay(EnvironmentConstants::DefaultVirtualDisplayId);
    actions.RequestSetVirtualDisplayAngle(EnvironmentConstants::DefaultVirtualDisplayAngle);
    actions.RequestSetVirtualDisplayDistance(EnvironmentConstants::DefaultVirtualDisplayDistance);
    actions.RequestSetVirtualDisplaySizeRatio(EnvironmentConstants::DefaultVirtualDisplaySizeRatio);
    actions.RequestSetActiveGround(EnvironmentConstants::DefaultGroundId);
}

}  // namespace

void ResetSettings() {
    auto& actions = Get<IActionMap>();
    // Has to yield settings, since the defaults of both the music and the sky are read from them.
    const auto domain = Get<IContentManager>().DomainSettings();
    // ControlsView follows this flag and then asks for gestures and trigger visuals to go off too,
    // so they are not listed here.
    actions.RequestHeadsetSetHandTrackingEnabled(false);
    ResetVehicle(actions);
    ResetAudio(actions, *domain);
    ResetEnvironment(actions, *domain);
    Get<ScaleManager>().ResetUiScale();
}

void MakeFactoryReset() {
    DeleteAndTell("the preferences", Tessel::DeleteLocalConfig, "Dialog/FactoryReset/Description");
}

void ClearCachedContent() {
    // The import records go first and the files last: a failed deletion then leaves files without
    // records, and not records of files that are gone.
    Get<ControlAssetSyncer>().ForgetSyncVersion();
    Tessel::SetString(Keys::ImportedBundledContentId, "");
    Tessel::SetString(Keys::ImportedContentVersion, "");
    TesselWrapper::SetList(Keys::ImportedContentIds, {});
    TesselWrapper::SetList(Keys::ImportedContentTimestamps, {});
    DeleteAndTell("the imported content", EmptyHostingFolder, RequiresRestart);
}

void ClearTelemetry() {
    Tessel::SetString(Keys::TelemetryDeviceId, "");
    Tessel::SetString(Keys::TelemetryAccessToken, "");
    Tessel::SetDateTime(Keys::LastSessionTelemetryUpdateDateTime, DateTime());
    // Tell is called directly, since this job overwrites preferences and deletes no files.
    Tell(RequiresRestart);
}

void ForceClientsAssetResync() {
    Get<INetworkServerSender>().SendMessageToAllClients(AssetControlMsg{{}, AssetControlCmd::ForceResyncAssets});
    Tell("Dialog/Headset/CacheClearRestartCorvane");
    // The message goes to the clients, so the tablet's own syncer has to forget its version
    // separately.
    Get<ControlAssetSyncer>().ForgetSyncVersion();
}

}  // namespace corvane::Maintenance
