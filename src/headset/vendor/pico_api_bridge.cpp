#include "headset/vendor/pico_api_bridge.h"

#include "headset/system_log.h"
#include "platform/device/device.h"

namespace corvane::PicoApiBridge {
namespace {
using enum SystemFunction;

IHeadset& Headset() {
    return Device::Current().Headset();
}

IHeadsetSystem& System() {
    return Headset().System();
}

void Switch(SystemFunction function, bool on) {
    System().SwitchSystemFunction(function, on ? SwitchEnum::S_ON : SwitchEnum::S_OFF);
}

void LogProximity() {
    SystemLog::Info("Device worn (PSensor): {0}", GetPicoPSensorStatus());
}

void LogDelays(std::string_view heading) {
    SystemLog::Info("{0} screenOffDelay: {1}, sleepDelay: {2}", heading, PicoScreenOffDelay(), PicoSleepDelay());
}

void SetScreenOffDelay(ScreenOffDelayTimeEnum delay, const char* successPattern, const char* delaysHeading) {
    System().PropertySetScreenOffDelay(delay, [=](int result) {
        if (result == IHeadsetSystem::ScreenOffLongerThanSleepResult) {
            SystemLog::Info(
                "PicoApiBridge: Failed SetScreenOffDelay {0} - screen off timeout should not be longer than system "
                "sleep timeout",
                delay);
        } else if (result == 1) {
            SystemLog::Info("PicoApiBridge: Failed SetScreenOffDelay {0}", delay);
        } else if (result == 0) {
            SystemLog::Info(successPattern, delay);
        }
        LogDelays(delaysHeading);
    });
    LogProximity();
}

void SetDefaultScreenOffDelay() {
    SetScreenOffDelay(DefaultScreenOffDelay, "PicoApiBridge: Success setScreenOffDelay {0}",
                      "SetDefaultScreenOffDelay - Pico reports");
}

void SetDefaultSleepDelay() {
    LogDelays("SetDefaultSleepDelay: Pico reported values pre set -");
    SystemLog::Info("SetDefaultSleepDelay to {0}", DefaultSleepDelay);
    System().PropertySetSleepDelay(DefaultSleepDelay);
    LogDelays("SetDefaultSleepDelay: Pico reported values post set -");
}

void DisableHeadsetSleep() {
    LogDelays("DisableHeadsetSleep: reported values pre set -");
    System().PropertySetSleepDelay(SleepDelayTimeEnum::NEVER);
    LogDelays("DisableHeadsetSleep: reported values post set -");
}

void DisableHeadsetScreenOff() {
    LogDelays("DisableHeadsetScreenOff: Pico reported values pre set -");
    SetScreenOffDelay(ScreenOffDelayTimeEnum::NEVER, "PicoApiBridge: Success SetScreenOffDelay {0}",
                      "DisableHeadsetScreenOff: Pico reports -");
}

}  // namespace

bool InitEnterpriseService() {
    return System().InitEnterpriseService(/*isCamera=*/true);
}

void BindEnterpriseService(std::function<void(bool)> callback) {
    System().BindEnterpriseService(std::move(callback));
}

void UnBindEnterpriseService() {
    System().UnBindEnterpriseService();
}

void EnablePxrSeeThrough(bool enable) {
    System().SetVideoSeeThrough(enable);
}

void EnableWirelessDebugging() {
    Switch(SFS_WIRELESS_USB_ADB, true);
}

void DisableAutoUpdates() {
    for (const auto function :
         {SFS_SYSTEM_AUTO_UPDATE, SFS_SYSTEM_UPDATE, SFS_SYSTEM_UPDATE_APP, SFS_SYSTEM_UPDATE_OTA}) {
        Switch(function, false);
    }
}

void HideAllPrompts() {
    for (const SystemDialog dialog : EnumValues<SystemDialog>()) System().HideGlobalDialog(dialog);
}

void DisableLongPressVolumeButton() {
    System().PropertySetHomeKey(HomeKeyEvent::LONG_PRESS_HMD, HomeKeyFunction::VALUE_HOME_DISABLE);
}

void SetMaxAudioVolume() {
    System().SetVolumeNum(System().GetMaxVolumeNumber());
}

void ForceEnableTracking(bool enableSafeguard) {
    System().GetSwitchSystemFunctionStatus(SFS_SIX_DOF_SWITCH, [enableSafeguard](int status) {
        if (status != 0) return;
        Switch(SFS_SIX_DOF_SWITCH, true);
        ToggleSafeguard(enableSafeguard);
    });
}

void ToggleSafeguard(bool state) {
    Switch(SFS_SECURITY_ZONE_PERMANENTLY, state);
}

void SetInteractionControllerOnly() {
    Switch(SFS_GESTURE_RECOGNITION, false);
}

void SetIpd(float ipd, ResultCallback errorCallback) {
    System().SetIPD(ipd, [errorCallback = std::move(errorCallback)](int result) {
        if (result > 0) errorCallback(result);
    });
}

void InitializePicoCast(ResultCallback callback) {
    IScreencast& cast = Headset().Screencast();
    cast.SetScreenRecordShotRatio(1);
    cast.CastSetOption(CastOption::OPTION_BITRATE_LEVEL, CastOptionValue::OPTION_VALUE_BITRATE_LOW);
    cast.CastSetOption(CastOption::OPTION_RESOLUTION_LEVEL, CastOptionValue::OPTION_VALUE_RESOLUTION_MIDDLE);
    cast.CastInit([&cast, callback = std::move(callback)](int result) {
        cast.CastStopCast();
        cast.SetAcceptCastMode(1);
        cast.SetScreenCastMode(1);
        cast.CastSetShowAuthorization(1);
        if (callback) callback(result);
    });
}

void EnableWiFi() {
    Switch(SFS_WIFI_DISABLE, false);
}

std::optional<std::string> GetConfiguredWifi(std::string_view ssidComparer) {
    for (std::string name : System().GetConfiguredWifi()) {
        if (name.find(ssidComparer) == std::string::npos) continue;
        name.erase(name.find_last_not_of('"') + 1);
        return name.erase(0, name.find_first_not_of('"'));
    }
    return std::nullopt;
}

int ConfigWifi(const std::string& ssid, const std::string& password) {
    return System().ConfigWifi(ssid, password);
}

void ConnectWifi(const std::string& ssid, const std::string& password, ResultCallback callback) {
    System().ConnectWifi({.Ssid = ssid, .Password = password, .IsClient = true}, std::move(callback));
}

ScreenOffDelayTimeEnum PicoScreenOffDelay() {
    return System().GetScreenOffDelay();
}

SleepDelayTimeEnum PicoSleepDelay() {
    return System().GetSleepDelay();
}

// The system refuses a screen-off delay that is longer than the sleep delay, hence the two orders.
void SetScreenOff(bool active) {
    SystemLog::Info("Setting screen off active: {0}", active);
    if (active) {
        SetDefaultScreenOffDelay();
        SetDefaultSleepDelay();
    } else {
        DisableHeadsetSleep();
        DisableHeadsetScreenOff();
    }
}

bool IsScreenOffEnabled() {
    SystemLog::Info("IsScreenOffEnabled - Device worn (PSensor): {0}", GetPicoPSensorStatus());
    return PicoScreenOffDelay() != ScreenOffDelayTimeEnum::NEVER;
}

bool IsSleepEnabled() {
    LogProximity();
    return PicoSleepDelay() != SleepDelayTimeEnum::NEVER;
}

std::string GetPicoPSensorStatus() {
    return System().StateGetDeviceInfo(DeviceInfoItem::PSENSOR_STATUS);
}

void Recenter() {
    Headset().Tracking().Recenter();
}

int SetFloorHeight(float height) {
    return Headset().Tracking().SetFloorHeight(height);
}

float GetFloorHeight() {
    return Headset().Tracking().GetFloorHeight();
}

void OpenLargeSpaceQuickMode(int length, int width, int originType, bool openVst, float distance, int timeout,
                             ResultCallback callback) {
    Headset().Tracking().OpenLargeSpaceQuickMode(length, width, originType, openVst, distance, timeout,
                                                 std::move(callback));
}

void CloseLargeSpaceQuickMode() {
    Headset().Tracking().CloseLargeSpaceQuickMode();
}

LargeSpaceQuickModeInfo GetLargeSpaceQuickModeInfo() {
    return Headset().Tracking().GetLargeSpaceQuickModeInfo();
}

void SetSpaceWarp(bool state) {
    System().SetSpaceWarp(state);
}

void ToggleHandTracking(bool state) {
    Switch(SFS_MIXED_INTERACTION_MODE, state);
}

Task<PxrResult> StartSpatialAnchorProvider(CancellationToken token) {
    return Headset().Anchors().StartSenseDataProvider(token);
}

void StopSpatialAnchorProvider() {
    Headset().Anchors().StopSenseDataProvider();
}

bool IsSpatialAnchorProviderRunning() {
    return Headset().Anchors().GetSenseDataProviderState() == SenseDataProviderState::Running;
}

Task<AnchorQuery> QuerySpatialAnchorAsync(std::optional<std::vector<std::string>> uuids, CancellationToken token) {
    return Headset().Anchors().QuerySpatialAnchorAsync(std::move(uuids), token);
}

Task<AnchorCreation> CreateSpatialAnchorAsync(Vector3 position, Quaternion rotation, CancellationToken token) {
    return Headset().Anchors().CreateSpatialAnchorAsync({position, rotation}, token);
}

Task<PxrResult> PersistSpatialAnchorAsync(AnchorHandle anchorHandle, CancellationToken token) {
    return Headset().Anchors().PersistSpatialAnchorAsync(anchorHandle, token);
}

Task<PxrResult> UnPersistSpatialAnchorAsync(AnchorHandle anchorHandle, CancellationToken token) {
    return Headset().Anchors().UnPersistSpatialAnchorAsync(anchorHandle, token);
}

AnchorLocation LocateAnchor(AnchorHandle anchorHandle) {
    return Headset().Anchors().LocateAnchor(anchorHandle);
}

PxrResult DestroyAnchor(AnchorHandle anchorHandle) {
    return Headset().Anchors().DestroyAnchor(anchorHandle);
}

std::string GetBatteryLevel() {
    return System().StateGetDeviceInfo(DeviceInfoItem::ELECTRIC_QUANTITY);
}

std::string GetChargingStatus() {
    return System().StateGetDeviceInfo(DeviceInfoItem::CHARGING_STATUS);
}

int StopPicoCast() {
    return Headset().Screencast().CastStopCast();
}

int SetSystemDate(int year, int month, int day) {
    return System().SetSystemDate(year, month, day);
}

int SetSystemTime(int hourOfDay, int minute, int second) {
    return System().SetSystemTime(hourOfDay, minute, second);
}

std::string GetFirmwareVersion() {
    return System().StateGetDeviceInfo(DeviceInfoItem::PUI_VERSION);
}

int InstallFirmwareUpdate(const std::filesystem::path& filePath, SystemUpdateCallback callback) {
    return Headset().Updates().OfflineSystemUpdate(
        {.OtaFilePath = filePath, .AutoReboot = false, .ShowProgress = false}, std::move(callback));
}

void Reboot(ResultCallback callback) {
    Headset().Updates().Reboot(std::move(callback));
}

int CopyFile(const std::string& sourcePath, const std::string& destinationPath, FileCopyCallback callback) {
    return Headset().Updates().FileCopy(sourcePath, destinationPath, std::move(callback));
}

void InstallApk(const std::filesystem::path& apkPath, ResultCallback callback) {
    Headset().Updates().InstallPackageSilently(apkPath, std::move(callback));
}

}  // namespace corvane::PicoApiBridge
