// The tablet's action map. Nearly every request is one action for its own store; the others go to the network server,
// the trigger service or the metrics, which are looked up when needed because they are registered later.
#pragma once

#include "state/actions/asset_host_state_actions.h"
#include "state/actions/audio_state_actions.h"
#include "state/actions/content_import_state_actions.h"
#include "state/actions/domain_state_actions.h"
#include "state/actions/environment_state_actions.h"
#include "state/actions/headset_poses_state_actions.h"
#include "state/actions/headset_state_actions.h"
#include "state/actions/localization_state_actions.h"
#include "state/actions/metrics_state_actions.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/actions/trigger_state_actions.h"
#include "state/actions/ui_state_actions.h"
#include "state/actions/vehicle_camera_state_actions.h"
#include "state/actions/vehicle_info_list_state_actions.h"
#include "state/actions/vehicle_state_actions.h"
#include "state/actions/video_stream_state_actions.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

// Keeps no state of its own: each request defined inside the class builds one action from its
// arguments and hands it to the private Dispatch, which passes it to the store of OrinRedux. These
// requests therefore throw std::logic_error without a holder and belong on the frame loop. They
// return nothing; whoever wants the outcome observes the sub-state, whose subscribers hear of a
// change when the store publishes, once a frame. Arguments go on as given, with no check of ranges
// or ids here.
class ServerActionMap final : public IActionMap {
public:
    // Content
    void RequestSetContentImportStatus(ContentImportStatus contentImportStatus) override {
        // Content import is not among the sub-states of VeloraStateMsg, so a connecting headset
        // does not get this status.
        Dispatch(ContentImportStateActions::SetStatus(contentImportStatus));
    }
    // The whole list goes out as one action, even when empty; nothing is merged with the present
    // domains here.
    void RequestSetDomains(const std::vector<std::string>& activeDomainIds) override {
        Dispatch(DomainStateActions::SetDomains(activeDomainIds));
    }
    void RequestAssetHostSetAll(const AssetHostState& state) override {
        Dispatch(AssetHostStateActions::SetState(state));
    }

    // Audio
    void RequestAudioSetAll(const AudioState& state) override { Dispatch(AudioStateActions::SetAll(state)); }
    // Each call names one audio group, so changing two groups takes two requests. The volume is
    // not clamped on the way.
    void RequestSetVolume(AudioGroup audioGroup, int volume) override {
        Dispatch(AudioStateActions::SetVolume(audioGroup, volume));
    }
    // Despite the name, the caller supplies the flag; the present mute state is neither read nor
    // flipped here.
    void RequestToggleMute(AudioGroup audioGroup, bool muted) override {
        Dispatch(AudioStateActions::ToggleMute(audioGroup, muted));
    }
    // A null id reaches the action as null and is not turned into an empty string.
    void RequestSetActiveBackgroundMusicId(const NullableString& backgroundMusicId) override {
        Dispatch(AudioStateActions::SetActiveBackgroundMusicId(backgroundMusicId));
    }

    // Vehicle
    void RequestVehicleSetAll(const VehicleState& state) override { Dispatch(VehicleStateActions::SetAll(state)); }
    // Sends nothing about the model variant or the color, which have requests of their own.
    void RequestSetActiveVehicle(const NullableString& vehicleId) override {
        Dispatch(VehicleStateActions::SetActiveVehicle(vehicleId));
    }
    // Carries the variant's id but not the vehicle's, so a caller that changes both makes two
    // requests.
    void RequestSetActiveVehicleModelVariant(const NullableString& variantId) override {
        Dispatch(VehicleStateActions::SetActiveVehicleModelVariant(variantId));
    }
    void RequestSetVehicleOriginPosition(Vector3 position) override {
        Dispatch(VehicleStateActions::SetOriginPosition(position));
    }
    // The angle is not wrapped here: 370 goes to the action as 370.
    void RequestSetVehicleOriginRotationY(float rotationY) override {
        Dispatch(VehicleStateActions::SetOriginRotationY(rotationY));
    }
    // A headset can ask for the same change with SetVehicleExteriorColorRequestMsg, whose ColorId
    // is nullable too.
    void RequestSetVehicleExteriorColor(const NullableString& colorId) override {
        Dispatch(VehicleStateActions::SetExteriorColor(colorId));
    }
    void RequestSetVehicleAutoRotation(bool autoRotate) override {
        Dispatch(VehicleStateActions::SetAutoRotate(autoRotate));
    }
    // Dispatched whether or not auto rotation is on, since that flag is not read here.
    void RequestSetVehicleAutoRotationTargetAngle(float angle) override {
        Dispatch(VehicleStateActions::SetAutoRotationTargetAngle(angle));
    }
    // The scale is an int, so a caller that passes a float loses the fraction: 1.5 arrives as 1.
    void RequestSetVehicleScale(int scale) override { Dispatch(VehicleStateActions::SetScale(scale)); }
    void RequestSetSpawnAnimationType(SpawnAnimationType spawnAnimationType) override {
        Dispatch(VehicleStateActions::SetSpawnAnimationType(spawnAnimationType));
    }
    void RequestSetVehicleInfoBoxedEnabled(bool infoBoxesEnabled) override {
        Dispatch(VehicleStateActions::SetInfoBoxesEnabled(infoBoxesEnabled));
    }
    // The canvas type is the tablet's, yet it goes to VehicleState, which is shared with the
    // headsets.
    void RequestSetVehicleTabletInfoCanvasType(VehicleInfoCanvasType infoCanvasType) override {
        Dispatch(VehicleStateActions::SetTabletInfoCanvasType(infoCanvasType));
    }
    // Becomes SetVehicleLoadingState of VehicleStateActions, not the action of the same name in
    // VehicleInfoListStateActions. This one carries no vehicle id; RequestSetVehicleLoadingState
    // takes an id and a different enum.
    void RequestSetVehicleSpawningState(SpawnableAnimationState vehicleSpawningState) override {
        Dispatch(VehicleStateActions::SetVehicleLoadingState(vehicleSpawningState));
    }

    // The tablet's cameras
    void RequestVehicleCameraSetAll(const VehicleCameraState& cameraState) override {
        // The camera state is absent from VeloraStateMsg, so a connecting headset does not receive
        // it.
        Dispatch(VehicleCameraStateActions::SetAll(cameraState));
    }
    // The settings travel as one record, so a caller that wants to change one value has to fill in
    // the others too.
    void RequestSetVehicleCameraSettings(VehicleCameraSettings cameraSettings) override {
        Dispatch(VehicleCameraStateActions::SetVehicleCameraSettings(cameraSettings));
    }
    void RequestSetVehicleInteriorCameraAnchors(
        const std::vector<VehicleInteriorCameraAnchorInfo>& vehicleInteriorCameraAnchors) override {
        Dispatch(VehicleCameraStateActions::SetVehicleInteriorCameraAnchors(vehicleInteriorCameraAnchors));
    }

    // Options of all headsets
    void RequestHeadsetSetAll(const HeadsetState& state) override { Dispatch(HeadsetStateActions::SetAll(state)); }
    // The options in this group carry no client id. What concerns a single headset goes through
    // NetworkClientInfoListStateActions further down.
    void RequestHeadsetSetGesturesEnabled(bool gesturesEnabled) override {
        Dispatch(HeadsetStateActions::SetGesturesEnabled(gesturesEnabled));
    }
    void RequestHeadsetSetHandTrackingEnabled(bool handTrackingEnabled) override {
        Dispatch(HeadsetStateActions::SetHandTrackingEnabled(handTrackingEnabled));
    }
    void RequestSetHeadsetSpaceWarpEnabled(bool spaceWarpEnabled) override {
        Dispatch(HeadsetStateActions::SetSpaceWarpEnabled(spaceWarpEnabled));
    }
    void RequestSetHeadsetTrackingMode(HeadsetTrackingMode trackingMode) override {
        Dispatch(HeadsetStateActions::SetTrackingMode(trackingMode));
    }
    // Says nothing about the meshing mode; a caller that needs a certain mode sends that request
    // as well.
    void RequestSetHeadsetMeshingEnabled(bool meshingEnabled) override {
        Dispatch(HeadsetStateActions::SetMeshingEnabled(meshingEnabled));
    }
    void RequestSetHeadsetMeshingMode(HeadsetMeshingMode meshingMode) override {
        Dispatch(HeadsetStateActions::SetMeshingMode(meshingMode));
    }

    // Environment
    void RequestEnvironmentSetAll(const EnvironmentState& state) override {
        // One action for the whole state, where setting its fields through the requests below
        // would take one for each.
        Dispatch(EnvironmentStateActions::SetAll(state));
    }
    void RequestSetSkyboxExposure(float skyboxExposure) override {
        Dispatch(EnvironmentStateActions::SetSkyboxExposure(skyboxExposure));
    }
    // A whole number, unlike the exposure: 6500.5 would arrive as 6500.
    void RequestSetSkyboxColorTemperature(int skyboxColorTemperature) override {
        Dispatch(EnvironmentStateActions::SetSkyboxColorTemperature(skyboxColorTemperature));
    }
    // Skybox, ground and virtual display are chosen in separate requests, so changing one sends
    // nothing about the other two. Each id may be null.
    void RequestSetActiveSkybox(const NullableString& activeSkyboxId) override {
        Dispatch(EnvironmentStateActions::SetActiveSkybox(activeSkyboxId));
    }
    void RequestSetActiveGround(const NullableString& activeGroundId) override {
        Dispatch(EnvironmentStateActions::SetActiveGround(activeGroundId));
    }
    void RequestSetActiveVirtualDisplay(const NullableString& activeVirtualDisplayId) override {
        Dispatch(EnvironmentStateActions::SetActiveVirtualDisplay(activeVirtualDisplayId));
    }
    // Dispatched even when no virtual display is active, because that is not looked up here. The
    // same holds for the distance and the size ratio.
    void RequestSetVirtualDisplayAngle(float virtualDisplayAngle) override {
        Dispatch(EnvironmentStateActions::SetVirtualDisplayAngle(virtualDisplayAngle));
    }
    void RequestSetVirtualDisplayDistance(float virtualDisplayDistance) override {
        Dispatch(EnvironmentStateActions::SetVirtualDisplayDistance(virtualDisplayDistance));
    }
    void RequestSetVirtualDisplaySizeRatio(float virtualDisplaySizeRatio) override {
        Dispatch(EnvironmentStateActions::SetVirtualDisplaySizeRatio(virtualDisplaySizeRatio));
    }
    void RequestSetEnvironmentIlluminationType(EnvironmentIlluminationType environmentIlluminationType) override {
        Dispatch(EnvironmentStateActions::SetEnvironmentIlluminationType(environmentIlluminationType));
    }
    // Whoever sends true must also send false when done, as nothing in this class resets the flag.
    void RequestSetIsUpdatingReflectionThumbnails(bool isUpdating) override {
        Dispatch(EnvironmentStateActions::SetIsUpdatingReflectionThumbnails(isUpdating));
    }

    // Language
    void RequestLocalizationSetAll(const std::vector<VeloraLocale>& availableLocales,
                                   const VeloraLocale& currentLocale) override {
        // List and current locale share one action, so the store never handles a new list apart
        // from its locale. Whether the locale is in the list is not checked here.
        Dispatch(LocalizationStateActions::SetAll(availableLocales, currentLocale));
    }
    // Takes the locale itself, not an index into the available ones, and does not look it up among
    // them.
    void RequestSetLocale(const VeloraLocale& locale) override {
        Dispatch(LocalizationStateActions::SetActiveLocale(locale));
    }

    // One headset
    void RequestSetClientAutoConnectFlag(const std::string& clientId, bool isFlaggedForAutoConnect) override;
    // Defined out of line because it reads the client list and may send a stop command before it
    // dispatches.
    void RequestSetClientVideoStreamingFlag(const std::string& clientId, bool isVideoStreamingSource) override;
    // Unlike the two requests above, this sends the headset nothing; acting on the flag is left to
    // whoever reads the client list.
    void RequestSetClientUpdateFlag(const std::string& clientId, bool isFlaggedForUpdate) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientUpdateFlag(clientId, isFlaggedForUpdate));
    }
    // FirmwareVersionMsg brings the same two strings in the same order. Both are std::string, so
    // swapping id and version would still compile.
    void RequestSetClientFirmwareVersion(const std::string& clientId, const std::string& firmwareVersion) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientFirmwareVersion(clientId, firmwareVersion));
    }
    // Records how far an update has come. It does not start one; that takes a StartFirmwareUpdate
    // message.
    void RequestSetClientFirmwareUpdateState(const std::string& clientId,
                                             FirmwareUpdateState firmwareUpdateState) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientFirmwareUpdateState(clientId, firmwareUpdateState));
    }
    // INetworkServerMessageReceiver promises that the phase is in the client list before its
    // calibration event is raised, so a handler of that event can read it there.
    void RequestSetClientCalibrationPhase(const std::string& clientId, CalibrationPhase calibrationPhase) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientCalibrationPhase(clientId, calibrationPhase));
    }
    // Kept for one client in the client list, not in HeadsetState, despite the name. No
    // HeadsetCalibrateSpace message is sent from here.
    void RequestSetHeadsetFloorHeight(const std::string& clientId, float height) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientFloorHeight(clientId, height));
    }
    // Level and charging flag go in one action, as they arrive in one
    // SetClientBatteryDataRequestMsg, so a new level is not paired with an old flag.
    void RequestSetClientBatteryData(const std::string& clientId, int batteryLevel, bool isBatteryCharging) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientBatteryData(clientId, batteryLevel, isBatteryCharging));
    }
    // Packs position and rotation into one Pose3D for the headset poses, which are separate from
    // the client list. Observers filter on a sub-state's Changed flag, so a moving headset does
    // not wake those that watch the client list.
    void RequestSetClientPose(const std::string& clientId, Vector3 position, SerializableQuaternion rotation) override {
        Dispatch(HeadsetPosesStateActions::AddOrUpdateClientPose(clientId, Pose3D{position, rotation}));
    }
    // Status and progress arrive in separate messages and stay separate here: neither request
    // updates the other's value.
    void RequestSetClientAssetSyncStatus(const std::string& clientId, AssetSyncStatus status) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientAssetSyncStatus(clientId, status));
    }
    void RequestSetClientAssetSyncProgress(const std::string& clientId, float progress) override {
        Dispatch(NetworkClientInfoListStateActions::SetClientAssetSyncProgress(clientId, progress));
    }

    // Triggers
    void RequestTriggersSetAll(const TriggerState& state) override { Dispatch(TriggerStateActions::SetAll(state)); }
    void RequestSetAvailableHeroTriggers(const TriggerList& availableTriggers) override {
        Dispatch(TriggerStateActions::SetAvailableHeroTriggers(availableTriggers));
    }
    // The duration and the active flag are the two trigger requests that go to ITriggerService;
    // the others in this group are plain actions for the store.
    void RequestSetTriggerDuration(const std::string& id, float duration) override;
    void RequestSetTriggerActive(const std::string& id, bool active) override;
    // The headsets and the tablet have separate visibility flags, so hiding the triggers on both
    // takes this request and the next.
    void RequestSetClientTriggerVisualizationEnabled(bool isVisible) override {
        Dispatch(TriggerStateActions::SetClientTriggersVisible(isVisible));
    }
    void RequestSetServerTriggerVisualizationEnabled(bool isVisible) override {
        Dispatch(TriggerStateActions::SetServerTriggersVisible(isVisible));
    }

    // Operator screen
    void RequestSetUiViewMode(ViewModus viewMode) override { Dispatch(UiStateActions::SetViewMode(viewMode)); }
    // The operator screen's state is not in VeloraStateMsg, so these settings are not part of what
    // a connecting headset gets.
    void RequestSetUiDisplayFrameRateOverlay(bool displayFramerateOverlay) override {
        Dispatch(UiStateActions::SetDisplayFramerateOverlay(displayFramerateOverlay));
    }
    void RequestSetUiDisplayObserverMenu(bool displayObserverMenu) override {
        Dispatch(UiStateActions::SetDisplayObserverMenu(displayObserverMenu));
    }
    void RequestSetEnableFullscreenVehicleViewer(bool enableFullscreenVehicleViewer) override {
        Dispatch(UiStateActions::SetEnableFullscreenVehicleViewer(enableFullscreenVehicleViewer));
    }
    // Switches the mode alone; its delay, color switching and vehicle switching are set by the
    // three requests below.
    void RequestSetScreensaverModeEnabled(bool screenSaverModeEnabled) override {
        Dispatch(UiStateActions::SetScreensaverModeEnabled(screenSaverModeEnabled));
    }
    void RequestSetScreensaverColorSwitchMode(ScreensaverColorSwitchMode colorSwitchMode) override {
        Dispatch(UiStateActions::SetScreensaverColorSwitchMode(colorSwitchMode));
    }
    // Counted in seconds, so two minutes are passed as 120.
    void RequestSetScreensaverDelay(float delayInSeconds) override {
        Dispatch(UiStateActions::SetScreensaverDelay(delayInSeconds));
    }
    // The action's name lacks the word Screensaver, but it still belongs to UiStateActions and not
    // to the vehicle's own state.
    void RequestSetScreensaverVehicleSwitchingEnabled(bool vehicleSwitchingEnabled) override {
        Dispatch(UiStateActions::SetVehicleSwitchingEnabled(vehicleSwitchingEnabled));
    }
    // Only passes on the flag; the fade itself is up to whoever observes it.
    void RequestSetVehicleViewIsFadedToBlack(bool isFadedToBlack) override {
        Dispatch(UiStateActions::SetVehicleViewIsFadedToBlack(isFadedToBlack));
    }
    void RequestSetUiDisplayInfoTextOverlay(bool displayInfoTextOverlay) override {
        Dispatch(UiStateActions::SetDisplayInfoTextOverlay(displayInfoTextOverlay));
    }

    // Network video output
    void RequestSetVideoStreamAll(const VideoStreamState& state) override {
        Dispatch(VideoStreamStateActions::SetAll(state));
    }
    // Concerns the tablet's video output, not a headset's cast, which
    // RequestSetClientVideoStreamingFlag handles. Mode and frame rate can be set while the output
    // is off.
    void RequestSetVideoStreamEnabled(bool isVideoStreamEnabled) override {
        Dispatch(VideoStreamStateActions::SetIsStreamEnabled(isVideoStreamEnabled));
    }
    void RequestSetVideoStreamMode(VideoStreamMode streamMode) override {
        Dispatch(VideoStreamStateActions::SetStreamMode(streamMode));
    }
    // The frame rate is chosen as a VideoStreamQualityState, not given as a number of frames.
    void RequestSetVideoStreamFrameRate(VideoStreamQualityState streamFrameRate) override {
        Dispatch(VideoStreamStateActions::SetStreamFrameRate(streamFrameRate));
    }

    // Vehicle viewer
    void RequestSetCameraViewMode(ViewMode viewMode, const NullableString& viewModeId) override {
        // Goes to UiStateActions, not to the camera state. Mode and id share one action, so an id
        // is not paired with the mode of an earlier request. Mind the type: ViewMode here,
        // ViewModus in RequestSetUiViewMode.
        Dispatch(UiStateActions::SetCameraViewMode(viewMode, viewModeId));
    }

    // Loading of vehicles
    void RequestSetAllVehicleInfos(const VehicleInfoListState& state) override {
        Dispatch(VehicleInfoListStateActions::SetAll(state));
    }
    // Names its vehicle by id, which may not be null, so the loading of several vehicles can be
    // reported independently.
    void RequestSetVehicleLoadingState(const std::string& vehicleId, AssetLoadingState vehicleLoadingState) override {
        Dispatch(VehicleInfoListStateActions::SetVehicleLoadingState(vehicleId, vehicleLoadingState));
    }

    // Metrics
    void RequestSetAllMetrics(const MetricsState& state) override { Dispatch(MetricsStateActions::SetAll(state)); }
    // Takes the new total, not an increment: for the eighth start the caller passes 8.
    void RequestSetAppStartCount(int appStartCount) override {
        Dispatch(MetricsStateActions::SetAppStartCount(appStartCount));
    }
    // The average and both histories go in one action. The two vectors have the same type, so the
    // compiler does not notice a swap: last week comes first, last year second.
    void RequestSetUsages(float averageUsageDuration, const std::vector<DateTimeValue>& usagesLastWeek,
                          const std::vector<DateTimeValue>& usagesLastYear) override {
        Dispatch(MetricsStateActions::SetUsages(averageUsageDuration, usagesLastWeek, usagesLastYear));
    }
    void RequestSetSelectedVehicleModels(const std::vector<KeyFloatValue>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedVehicleModels(shares));
    }
    // Colors, rims and both interior requests take the same wrapped list type, so a list handed to
    // the wrong one of them still compiles.
    void RequestSetSelectedVehicleColors(const std::vector<WrappedKeyFloatValueList>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedVehicleColors(shares));
    }
    void RequestSetSelectedVehicleRims(const std::vector<WrappedKeyFloatValueList>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedVehicleRims(shares));
    }
    void RequestSetSelectedVehicleInteriorConfigurations(const std::vector<WrappedKeyFloatValueList>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedVehicleInteriorConfigurations(shares));
    }
    void RequestSetSelectedVehicleInteriorModifications(const std::vector<WrappedKeyFloatValueList>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedVehicleInteriorModifications(shares));
    }
    // From here on the lists are flat again, as for the models, and only the method's name tells
    // music, skybox, ground and virtual display apart.
    void RequestSetSelectedBackgroundMusic(const std::vector<KeyFloatValue>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedBackgroundMusic(shares));
    }
    void RequestSetSelectedSkybox(const std::vector<KeyFloatValue>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedSkybox(shares));
    }
    void RequestSetSelectedGround(const std::vector<KeyFloatValue>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedGround(shares));
    }
    // Records shares for the statistics; which display is active is set by
    // RequestSetActiveVirtualDisplay.
    void RequestSetSelectedVirtualDisplay(const std::vector<KeyFloatValue>& shares) override {
        Dispatch(MetricsStateActions::SetSelectedVirtualDisplay(shares));
    }
    // Asks IMetrics to clear and dispatches nothing itself, whereas the requests above only set
    // what the store holds.
    void RequestClearAllMetrics() override;

private:
    // A template, so each action may have a type of its own. The reference binds to the temporary
    // action, which lives until the call has returned.
    static void Dispatch(const auto& action) { OrinRedux::Dispatch(action); }
};

}  // namespace corvane
