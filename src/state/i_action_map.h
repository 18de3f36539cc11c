// The one way to ask for a change of the show state. The tablet's implementation changes its store at once; a
// headset's forwards the few requests that it may make and refuses the rest. The outcome shows in the state.
#pragma once

#include <string>
#include <vector>

#include "state/velora_state.h"

namespace corvane {

// Lets the same component run on the tablet and on a headset without knowing which one it is on.
// The requests return nothing, so a caller must not assume that a change has happened after the
// call: on a headset it may still be on its way, lost or refused. A new request has to be
// implemented for both sides.
class IActionMap {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~IActionMap() = default;

    // Content
    virtual void RequestSetContentImportStatus(ContentImportStatus contentImportStatus) = 0;
    // Takes the ids as one list; there is no request to add or remove a single domain.
    virtual void RequestSetDomains(const std::vector<std::string>& activeDomainIds) = 0;
    virtual void RequestAssetHostSetAll(const AssetHostState& state) = 0;

    // Audio
    virtual void RequestAudioSetAll(const AudioState& state) = 0;
    virtual void RequestSetVolume(AudioGroup audioGroup, int volume) = 0;
    // Takes the wanted state instead of flipping the current one: true asks for mute and false for
    // sound, whatever was set before. The volume has its own request.
    virtual void RequestToggleMute(AudioGroup audioGroup, bool muted) = 0;
    // A NullableString can also hold no id at all, which a plain std::string cannot tell from an
    // empty one.
    virtual void RequestSetActiveBackgroundMusicId(const NullableString& backgroundMusicId) = 0;

    // Vehicle
    virtual void RequestVehicleSetAll(const VehicleState& state) = 0;
    virtual void RequestSetActiveVehicle(const NullableString& vehicleId) = 0;
    // Ask for this after RequestSetActiveVehicle. Another vehicle starts without a variant, so one
    // that was set before the switch is lost.
    virtual void RequestSetActiveVehicleModelVariant(const NullableString& variantId) = 0;
    virtual void RequestSetVehicleOriginPosition(Vector3 position) = 0;
    // Turns the vehicle about the Y axis alone. In VehicleStateActions the angle is in degrees.
    virtual void RequestSetVehicleOriginRotationY(float rotationY) = 0;
    // The one vehicle request that a headset may make. There the call just sends a message, so the
    // old color still stands in the state when it returns.
    virtual void RequestSetVehicleExteriorColor(const NullableString& colorId) = 0;  // Also on a headset.
    virtual void RequestSetVehicleAutoRotation(bool autoRotate) = 0;
    virtual void RequestSetVehicleAutoRotationTargetAngle(float angle) = 0;
    // A whole percentage, as VehicleStateActions::SetScale takes it: half the size is 50 and not
    // 0.5.
    virtual void RequestSetVehicleScale(int scale) = 0;
    virtual void RequestSetSpawnAnimationType(SpawnAnimationType spawnAnimationType) = 0;
    virtual void RequestSetVehicleInfoBoxedEnabled(bool infoBoxesEnabled) = 0;
    virtual void RequestSetVehicleTabletInfoCanvasType(VehicleInfoCanvasType infoCanvasType) = 0;
    // The matching action is VehicleStateActions::SetVehicleLoadingState, which takes the same
    // SpawnableAnimationState. RequestSetVehicleLoadingState below is about something else.
    virtual void RequestSetVehicleSpawningState(SpawnableAnimationState vehicleSpawningState) = 0;

    // The tablet's cameras
    virtual void RequestVehicleCameraSetAll(const VehicleCameraState& cameraState) = 0;
    virtual void RequestSetVehicleCameraSettings(VehicleCameraSettings cameraSettings) = 0;
    virtual void RequestSetVehicleInteriorCameraAnchors(
        const std::vector<VehicleInteriorCameraAnchorInfo>& vehicleInteriorCameraAnchors) = 0;

    // Options of all headsets
    virtual void RequestHeadsetSetAll(const HeadsetState& state) = 0;
    // The headset options have no clientId, since they are not kept for one headset but hold for
    // all.
    virtual void RequestHeadsetSetGesturesEnabled(bool gesturesEnabled) = 0;
    virtual void RequestHeadsetSetHandTrackingEnabled(bool handTrackingEnabled) = 0;
    virtual void RequestSetHeadsetSpaceWarpEnabled(bool spaceWarpEnabled) = 0;
    virtual void RequestSetHeadsetTrackingMode(HeadsetTrackingMode trackingMode) = 0;
    virtual void RequestSetHeadsetMeshingEnabled(bool meshingEnabled) = 0;
    virtual void RequestSetHeadsetMeshingMode(HeadsetMeshingMode meshingMode) = 0;

    // Environment
    virtual void RequestEnvironmentSetAll(const EnvironmentState& state) = 0;
    virtual void RequestSetSkyboxExposure(float skyboxExposure) = 0;
    virtual void RequestSetSkyboxColorTemperature(int skyboxColorTemperature) = 0;
    virtual void RequestSetActiveSkybox(const NullableString& activeSkyboxId) = 0;
    virtual void RequestSetActiveGround(const NullableString& activeGroundId) = 0;
    virtual void RequestSetActiveVirtualDisplay(const NullableString& activeVirtualDisplayId) = 0;
    // Angle, distance and size ratio do not name a display, so they go with the display setting as
    // such and not with one id.
    virtual void RequestSetVirtualDisplayAngle(float virtualDisplayAngle) = 0;
    virtual void RequestSetVirtualDisplayDistance(float virtualDisplayDistance) = 0;
    virtual void RequestSetVirtualDisplaySizeRatio(float virtualDisplaySizeRatio) = 0;
    virtual void RequestSetEnvironmentIlluminationType(EnvironmentIlluminationType environmentIlluminationType) = 0;
    virtual void RequestSetIsUpdatingReflectionThumbnails(bool isUpdating) = 0;

    // Language
    virtual void RequestLocalizationSetAll(const std::vector<VeloraLocale>& availableLocales,
                                           const VeloraLocale& currentLocale) = 0;  // Also on a headset.
    // Changes the current language without giving a new list of available ones. A headset refuses
    // it.
    virtual void RequestSetLocale(const VeloraLocale& locale) = 0;

    // One headset
    virtual void RequestSetClientAutoConnectFlag(const std::string& clientId, bool isFlaggedForAutoConnect) = 0;
    // The flags of a headset are set one by one, so setting this one gives no value for the
    // others.
    virtual void RequestSetClientVideoStreamingFlag(const std::string& clientId, bool isVideoStreamingSource) = 0;
    virtual void RequestSetClientUpdateFlag(const std::string& clientId, bool isFlaggedForUpdate) = 0;
    virtual void RequestSetClientFirmwareVersion(const std::string& clientId, const std::string& firmwareVersion) = 0;
    virtual void RequestSetClientFirmwareUpdateState(const std::string& clientId,
                                                     FirmwareUpdateState firmwareUpdateState) = 0;
    virtual void RequestSetClientCalibrationPhase(const std::string& clientId, CalibrationPhase calibrationPhase) = 0;
    // Meant for the one headset with this clientId, unlike the other requests with Headset in
    // their names, which apply to all of them.
    virtual void RequestSetHeadsetFloorHeight(const std::string& clientId, float height) = 0;
    // Level and charging go together, so a caller must pass both even when just one has changed.
    virtual void RequestSetClientBatteryData(const std::string& clientId, int batteryLevel,
                                             bool isBatteryCharging) = 0;  // Also on a headset.
    // Position and rotation are one request, so that they belong to the same moment. As two
    // requests, a new position could be seen with an old rotation.
    virtual void RequestSetClientPose(const std::string& clientId, Vector3 position,
                                      SerializableQuaternion rotation) = 0;  // Also on a headset.
    // Does not carry the progress, which has the request below. A caller that changes both makes
    // two calls.
    virtual void RequestSetClientAssetSyncStatus(const std::string& clientId,
                                                 AssetSyncStatus status) = 0;  // Also on a headset.
    virtual void RequestSetClientAssetSyncProgress(const std::string& clientId,
                                                   float progress) = 0;  // Also on a headset.

    // Triggers
    virtual void RequestTriggersSetAll(const TriggerState& state) = 0;
    virtual void RequestSetAvailableHeroTriggers(const TriggerList& availableTriggers) = 0;
    // From here the id is that of a trigger. Duration and active flag are independent requests,
    // and neither call carries the other's value.
    virtual void RequestSetTriggerDuration(const std::string& id, float duration) = 0;  // Also on a headset.
    virtual void RequestSetTriggerActive(const std::string& id, bool active) = 0;       // Also on a headset.
    // Client means the headsets and server the tablet, so triggers can be shown on one side
    // without the other.
    virtual void RequestSetClientTriggerVisualizationEnabled(bool isVisible) = 0;
    virtual void RequestSetServerTriggerVisualizationEnabled(bool isVisible) = 0;

    // Operator screen
    virtual void RequestSetUiViewMode(ViewModus viewMode) = 0;
    virtual void RequestSetUiDisplayFrameRateOverlay(bool displayFramerateOverlay) = 0;
    virtual void RequestSetUiDisplayObserverMenu(bool displayObserverMenu) = 0;
    virtual void RequestSetEnableFullscreenVehicleViewer(bool enableFullscreenVehicleViewer) = 0;
    virtual void RequestSetScreensaverModeEnabled(bool screenSaverModeEnabled) = 0;
    virtual void RequestSetScreensaverColorSwitchMode(ScreensaverColorSwitchMode colorSwitchMode) = 0;
    // In seconds, with fractions allowed.
    virtual void RequestSetScreensaverDelay(float delayInSeconds) = 0;
    virtual void RequestSetScreensaverVehicleSwitchingEnabled(bool vehicleSwitchingEnabled) = 0;
    virtual void RequestSetVehicleViewIsFadedToBlack(bool isFadedToBlack) = 0;
    virtual void RequestSetUiDisplayInfoTextOverlay(bool displayInfoTextOverlay) = 0;

    // Network video output
    virtual void RequestSetVideoStreamAll(const VideoStreamState& state) = 0;
    // Sets the switch alone; mode and frame rate have their own requests, so the output can be
    // turned off and on again without giving them anew.
    virtual void RequestSetVideoStreamEnabled(bool isVideoStreamEnabled) = 0;
    virtual void RequestSetVideoStreamMode(VideoStreamMode streamMode) = 0;
    virtual void RequestSetVideoStreamFrameRate(VideoStreamQualityState streamFrameRate) = 0;

    // Vehicle viewer
    virtual void RequestSetCameraViewMode(ViewMode viewMode, const NullableString& viewModeId) = 0;

    // Loading of vehicles
    virtual void RequestSetAllVehicleInfos(const VehicleInfoListState& state) = 0;
    // Names the vehicle by its id, so it need not be the one on show. The id cannot be null here,
    // unlike that of RequestSetActiveVehicle.
    virtual void RequestSetVehicleLoadingState(const std::string& vehicleId, AssetLoadingState vehicleLoadingState) = 0;

    // Metrics
    virtual void RequestSetAllMetrics(const MetricsState& state) = 0;
    virtual void RequestSetAppStartCount(int appStartCount) = 0;
    // The average and both series come in one call, so a caller needs all three at hand to update
    // one.
    virtual void RequestSetUsages(float averageUsageDuration, const std::vector<DateTimeValue>& usagesLastWeek,
                                  const std::vector<DateTimeValue>& usagesLastYear) = 0;
    // A flat list with one share for each key.
    virtual void RequestSetSelectedVehicleModels(const std::vector<KeyFloatValue>& shares) = 0;
    // One level deeper than the models: each element wraps a list of keys and shares of its own.
    // The rims and the two interior requests have the same shape.
    virtual void RequestSetSelectedVehicleColors(const std::vector<WrappedKeyFloatValueList>& shares) = 0;
    virtual void RequestSetSelectedVehicleRims(const std::vector<WrappedKeyFloatValueList>& shares) = 0;
    virtual void RequestSetSelectedVehicleInteriorConfigurations(
        const std::vector<WrappedKeyFloatValueList>& shares) = 0;
    virtual void RequestSetSelectedVehicleInteriorModifications(
        const std::vector<WrappedKeyFloatValueList>& shares) = 0;
    virtual void RequestSetSelectedBackgroundMusic(const std::vector<KeyFloatValue>& shares) = 0;
    virtual void RequestSetSelectedSkybox(const std::vector<KeyFloatValue>& shares) = 0;
    virtual void RequestSetSelectedGround(const std::vector<KeyFloatValue>& shares) = 0;
    virtual void RequestSetSelectedVirtualDisplay(const std::vector<KeyFloatValue>& shares) = 0;
    // Carries no data. To clear a single metric, use its own setter instead.
    virtual void RequestClearAllMetrics() = 0;
};

}  // namespace corvane
