// A headset's action map. The tablet owns the show, so most requests are refused with a log line.
#pragma once

#include <string_view>

#include "state/i_action_map.h"

namespace corvane {

// A forward declaration is enough here, since the header uses the type just as a pointer and a
// reference. The source file includes the full definition to call it.
class IStateRequester;

// Overrides every request of IActionMap, so a new pure virtual method there makes this class
// abstract, and thus impossible to create, until it is either forwarded or refused here. Forwarded
// requests are defined in the source file, refused ones inline below.
class ClientActionMap final : public IActionMap {
public:
    // Throws std::invalid_argument without a requester, which must outlive the map.
    explicit ClientActionMap(IStateRequester* requester);

    // These go to the tablet, and are lost while there is no connection. Only the languages are set locally.
    void RequestSetVehicleExteriorColor(const NullableString& colorId) override;
    // Passes the list and the current language on together, in a single action.
    void RequestLocalizationSetAll(const std::vector<VeloraLocale>& availableLocales,
                                   const VeloraLocale& currentLocale) override;
    // The map does not know which headset it runs on, so the caller has to name it with clientId.
    // The same holds for the pose and the two asset sync requests below.
    void RequestSetClientBatteryData(const std::string& clientId, int batteryLevel, bool isBatteryCharging) override;
    // Each call sends a message of its own without comparing the pose to the last one, so the
    // caller decides how often the tablet hears of it.
    void RequestSetClientPose(const std::string& clientId, Vector3 position, SerializableQuaternion rotation) override;
    // Status and progress travel in separate messages. The tablet can therefore hold a new status
    // next to an old progress for a moment.
    void RequestSetClientAssetSyncStatus(const std::string& clientId, AssetSyncStatus status) override;
    void RequestSetClientAssetSyncProgress(const std::string& clientId, float progress) override;
    // Here the id names a trigger and not a headset. Nothing is changed on the headset by this
    // method itself; the new duration shows when the tablet's state arrives.
    void RequestSetTriggerDuration(const std::string& id, float duration) override;
    // Sent apart from the duration. To start a trigger with a new duration, ask for the duration
    // first and then activate it, as the requests are handed over in the order of the calls.
    void RequestSetTriggerActive(const std::string& id, bool active) override;

    // From here on the requests are refused. Their parameters have no names because nothing reads
    // them: the call logs its text and returns, with nothing sent and no state changed.
    void RequestSetContentImportStatus(ContentImportStatus) override {
        Refuse("The client should not set ContentImportStatus!");
    }
    void RequestSetDomains(const std::vector<std::string>&) override {
        Refuse("The client should not set the ActiveDomainIds!");
    }
    void RequestAssetHostSetAll(const AssetHostState&) override {
        Refuse("The client should not set the AssetHostState!");
    }
    void RequestAudioSetAll(const AudioState&) override { Refuse("The client should not set the AudioState!"); }
    void RequestSetVolume(AudioGroup, int) override { Refuse("The client should not SetVolume!"); }
    void RequestToggleMute(AudioGroup, bool) override { Refuse("The client should not ToggleMute!"); }
    void RequestSetActiveBackgroundMusicId(const NullableString&) override {
        Refuse("The client should not set active background music!");
    }
    // Refused as a whole, although a headset may change the exterior color. It has to use
    // RequestSetVehicleExteriorColor for that, which carries the color alone and so cannot
    // overwrite the tablet's other vehicle settings.
    void RequestVehicleSetAll(const VehicleState&) override { Refuse("The client should not set the VehicleState!"); }
    void RequestSetActiveVehicle(const NullableString&) override { Refuse("The client should not SetActiveVehicle"); }
    void RequestSetActiveVehicleModelVariant(const NullableString&) override {
        Refuse("The client should not set the VehicleModelVariant");
    }
    void RequestSetVehicleOriginPosition(Vector3) override { Refuse("The client should not SetVehicleOriginPosition"); }
    void RequestSetVehicleOriginRotationY(float) override { Refuse("The client should not SetVehicleOriginRotationY"); }
    void RequestSetVehicleAutoRotation(bool) override { Refuse("Client should not set Auto Rotation!"); }
    void RequestSetVehicleAutoRotationTargetAngle(float) override {
        Refuse("Client should not set Auto Rotation Angle!");
    }
    void RequestSetVehicleScale(int) override { Refuse("Client should not set the vehicle scale!"); }
    void RequestSetSpawnAnimationType(SpawnAnimationType) override {
        Refuse("Client should not set the vehicle spawn animation type!");
    }
    // The name has to match the spelling in IActionMap, or override makes the compiler reject it.
    void RequestSetVehicleInfoBoxedEnabled(bool) override {
        Refuse("Client should not set the vehicle InfoBoxesEnabled!");
    }
    void RequestSetVehicleTabletInfoCanvasType(VehicleInfoCanvasType) override {
        Refuse("Client should not set the vehicle TabletInfoCanvasType!");
    }
    // Concerns the spawn animation of the vehicle on show. RequestSetVehicleLoadingState further
    // down takes a vehicle's id and an AssetLoadingState instead.
    void RequestSetVehicleSpawningState(SpawnableAnimationState) override {
        Refuse("Client should not set the VehicleSpawningState!");
    }
    // The three camera requests, like the two for trigger visualization further down, are logged
    // as information. They are expected on a headset, where an error line would be a false alarm.
    void RequestVehicleCameraSetAll(const VehicleCameraState&) override {
        RefuseQuietly("Client should not set the VehicleCameraState!");
    }
    void RequestSetVehicleCameraSettings(VehicleCameraSettings) override {
        RefuseQuietly("Client should not set the CameraSettings!");
    }
    void RequestSetVehicleInteriorCameraAnchors(const std::vector<VehicleInteriorCameraAnchorInfo>&) override {
        RefuseQuietly("Client should not set the VehicleInteriorCameraAnchors!");
    }
    // These options concern headsets, yet a headset may not set them: they hold for all headsets
    // together, so a change by one would reach the others as well.
    void RequestHeadsetSetAll(const HeadsetState&) override { Refuse("Client should not set the HeadsetState!"); }
    void RequestHeadsetSetGesturesEnabled(bool) override { Refuse("Client should not set the GesturesEnabled!"); }
    void RequestHeadsetSetHandTrackingEnabled(bool) override {
        Refuse("Client should not set the HandTrackingEnabled!");
    }
    void RequestSetHeadsetSpaceWarpEnabled(bool) override { Refuse("Client should not set the SpaceWarpEnabled!"); }
    void RequestSetHeadsetTrackingMode(HeadsetTrackingMode) override {
        Refuse("Client should not set the TrackingMode!");
    }
    void RequestSetHeadsetMeshingEnabled(bool) override { Refuse("Client should not set the MeshingEnabled!"); }
    void RequestSetHeadsetMeshingMode(HeadsetMeshingMode) override { Refuse("Client should not set the MeshingMode!"); }
    // Nothing of the environment can be changed from a headset, neither the whole state nor a
    // single field of it.
    void RequestEnvironmentSetAll(const EnvironmentState&) override {
        Refuse("The client should not set the EnvironmentState!");
    }
    void RequestSetSkyboxExposure(float) override { Refuse("The client should not set the skybox exposure!"); }
    void RequestSetSkyboxColorTemperature(int) override {
        Refuse("The client should not set the skybox color temperature!");
    }
    void RequestSetActiveSkybox(const NullableString&) override { Refuse("The client should not set active skybox!"); }
    void RequestSetActiveGround(const NullableString&) override { Refuse("The client should not set active ground!"); }
    void RequestSetActiveVirtualDisplay(const NullableString&) override {
        Refuse("The client should not set active virtual display!");
    }
    void RequestSetVirtualDisplayAngle(float) override { Refuse("The client should not set virtual display angle!"); }
    void RequestSetVirtualDisplayDistance(float) override {
        Refuse("The client should not set virtual display distance!");
    }
    void RequestSetVirtualDisplaySizeRatio(float) override {
        Refuse("The client should not set virtual display size ratio!");
    }
    void RequestSetEnvironmentIlluminationType(EnvironmentIlluminationType) override {
        Refuse("The client should not set environment illumination type!");
    }
    void RequestSetIsUpdatingReflectionThumbnails(bool) override {
        Refuse("The client should not set the Ui IsUpdatingReflectionThumbnails!");
    }
    // Refused, although RequestLocalizationSetAll, which carries a current language too, is
    // carried out on a headset. A headset thus takes a language along with the list of available
    // ones.
    void RequestSetLocale(const VeloraLocale&) override { Refuse("The client should not set the current locale!"); }
    // A clientId alone does not make a request acceptable. Battery, pose and asset sync are
    // forwarded; the flags, the firmware, the calibration phase and the floor height are refused,
    // even when the id is the headset's own.
    void RequestSetClientAutoConnectFlag(const std::string&, bool) override {
        Refuse("The client should not set the isFlaggedForAutoConnect flag!");
    }
    void RequestSetClientVideoStreamingFlag(const std::string&, bool) override {
        Refuse("The client should not set the isVideoStreamingSource flag!");
    }
    void RequestSetClientUpdateFlag(const std::string&, bool) override {
        Refuse("The client should not set the isFlaggedForUpdate flag!");
    }
    void RequestSetClientFirmwareVersion(const std::string&, const std::string&) override {
        Refuse("The client should not set the firmware version!");
    }
    void RequestSetClientFirmwareUpdateState(const std::string&, FirmwareUpdateState) override {
        Refuse("The client should not set the firmware update state!");
    }
    void RequestSetClientCalibrationPhase(const std::string&, CalibrationPhase) override {
        Refuse("The client should not set the calibration phase!");
    }
    void RequestSetHeadsetFloorHeight(const std::string&, float) override {
        Refuse("The client should not set the floor height!");
    }
    // The set of triggers belongs to the tablet. A headset can just change the duration and the
    // active flag of a single trigger, by the two forwarded requests above.
    void RequestTriggersSetAll(const TriggerState&) override { Refuse("The client should not set the TriggerState!"); }
    void RequestSetAvailableHeroTriggers(const TriggerList&) override {
        Refuse("The client should not set the TriggerState!");
    }
    // Refused quietly in spite of its name: whether the headsets show their triggers is also
    // decided on the tablet.
    void RequestSetClientTriggerVisualizationEnabled(bool) override {
        RefuseQuietly("Client should not set the ClientTriggerVisualizationEnabled!");
    }
    void RequestSetServerTriggerVisualizationEnabled(bool) override {
        RefuseQuietly("Client should not set the ServerTriggerVisualizationEnabled!");
    }
    // This and the following requests up to the info text overlay concern the operator's screen,
    // which a headset does not have. They are still logged as errors, since a call here means that
    // tablet code is running on a headset.
    void RequestSetUiViewMode(ViewModus) override { Refuse("The client should not set the Ui ViewMode!"); }
    void RequestSetUiDisplayFrameRateOverlay(bool) override {
        Refuse("The client should not set the Ui DisplayFramerateOverlay!");
    }
    void RequestSetUiDisplayObserverMenu(bool) override {
        Refuse("The client should not set the Ui DisplayObserverMenu!");
    }
    void RequestSetEnableFullscreenVehicleViewer(bool) override {
        Refuse("The client should not set the Ui EnableFullscreenVehicleViewer!");
    }
    void RequestSetScreensaverModeEnabled(bool) override {
        Refuse("The client should not set the Ui ScreensaverModeEnabled!");
    }
    void RequestSetScreensaverColorSwitchMode(ScreensaverColorSwitchMode) override {
        Refuse("The client should not set the Ui ScreensaverColorSwitchMode!");
    }
    void RequestSetScreensaverDelay(float) override { Refuse("The client should not set the Ui ScreensaverDelay!"); }
    void RequestSetScreensaverVehicleSwitchingEnabled(bool) override {
        Refuse("The client should not set the Ui ScreensaverVehicleSwitchingEnabled!");
    }
    void RequestSetVehicleViewIsFadedToBlack(bool) override {
        Refuse("The client should not set the Ui VehicleViewerIsFadedToBlack!");
    }
    void RequestSetUiDisplayInfoTextOverlay(bool) override {
        Refuse("The client should not set the Ui DisplayInfoTextOverlay!");
    }
    // The video output is the tablet's own, so the whole state and each of its three fields are
    // refused alike.
    void RequestSetVideoStreamAll(const VideoStreamState&) override {
        Refuse("The client should not set the video stream state!");
    }
    void RequestSetVideoStreamEnabled(bool) override { Refuse("The client should not set the video stream state!"); }
    void RequestSetVideoStreamMode(VideoStreamMode) override {
        Refuse("The client should not set the video stream mode!");
    }
    void RequestSetVideoStreamFrameRate(VideoStreamQualityState) override {
        Refuse("The client should not set the video stream frame rate!");
    }
    // Takes ViewMode, a different type from the ViewModus of RequestSetUiViewMode.
    void RequestSetCameraViewMode(ViewMode, const NullableString&) override {
        Refuse("The client should not set the Ui CameraViewMode!");
    }
    void RequestSetAllVehicleInfos(const VehicleInfoListState&) override {
        Refuse("The client should not set the VehicleInfos state!");
    }
    void RequestSetVehicleLoadingState(const std::string&, AssetLoadingState) override {
        Refuse("The client should not set the vehicle loading state!");
    }
    // The metrics setters from here on share one text, so a log line tells that metrics were
    // refused but not which of them. The request to clear them has its own text.
    void RequestSetAllMetrics(const MetricsState&) override { Refuse("The client should not set metrics!"); }
    void RequestSetAppStartCount(int) override { Refuse("The client should not set metrics!"); }
    void RequestSetUsages(float, const std::vector<DateTimeValue>&, const std::vector<DateTimeValue>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedVehicleModels(const std::vector<KeyFloatValue>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedVehicleColors(const std::vector<WrappedKeyFloatValueList>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedVehicleRims(const std::vector<WrappedKeyFloatValueList>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedVehicleInteriorConfigurations(const std::vector<WrappedKeyFloatValueList>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedVehicleInteriorModifications(const std::vector<WrappedKeyFloatValueList>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedBackgroundMusic(const std::vector<KeyFloatValue>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedSkybox(const std::vector<KeyFloatValue>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedGround(const std::vector<KeyFloatValue>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestSetSelectedVirtualDisplay(const std::vector<KeyFloatValue>&) override {
        Refuse("The client should not set metrics!");
    }
    void RequestClearAllMetrics() override { Refuse("The client should not clear metrics!"); }

private:
    // Logs at error level. Static, because a refusal needs nothing of the object, and in
    // particular not stateRequester: a refused request cannot reach the network by this way.
    static void Refuse(std::string_view reason);
    // For the requests that components shared with the tablet make in the ordinary course of a show.
    static void RefuseQuietly(std::string_view reason);

    // Not owned. The constructor has ruled out null, so the methods use it without a check. As a
    // reference it cannot be bound to another requester later, which also leaves the class without
    // assignment.
    IStateRequester& stateRequester;
};

}  // namespace corvane
