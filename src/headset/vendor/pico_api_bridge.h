// The application's one way into the headset's system: each operation is one call of platform/device/headset.h, or a
// short fixed sequence of them. Callbacks arrive on the frame loop, possibly after their owner has gone (WhileAlive).
#pragma once

#include "platform/device/headset.h"

namespace corvane::PicoApiBridge {

inline constexpr auto DefaultScreenOffDelay = ScreenOffDelayTimeEnum::THIRTY;
inline constexpr auto DefaultSleepDelay = SleepDelayTimeEnum::SIX_HUNDRED;

bool InitEnterpriseService();
void BindEnterpriseService(std::function<void(bool isBound)> callback);
void UnBindEnterpriseService();

void EnablePxrSeeThrough(bool enable = true);
void EnableWirelessDebugging();
void DisableAutoUpdates();
void HideAllPrompts();
void DisableLongPressVolumeButton();
void SetMaxAudioVolume();
// Leaves the safeguard as it is if positional tracking is on already.
void ForceEnableTracking(bool enableSafeguard);
void ToggleSafeguard(bool state);
void SetInteractionControllerOnly();
void SetIpd(float ipd, ResultCallback errorCallback);
void InitializePicoCast(ResultCallback callback);

void EnableWiFi();
// The first configured network whose name contains the text.
std::optional<std::string> GetConfiguredWifi(std::string_view ssidComparer);
int ConfigWifi(const std::string& ssid, const std::string& password);
void ConnectWifi(const std::string& ssid, const std::string& password, ResultCallback callback);

ScreenOffDelayTimeEnum PicoScreenOffDelay();
SleepDelayTimeEnum PicoSleepDelay();
// True restores both delays to their defaults; false keeps the headset awake.
void SetScreenOff(bool active);
bool IsScreenOffEnabled();
bool IsSleepEnabled();
std::string GetPicoPSensorStatus();

void Recenter();
int SetFloorHeight(float height);
float GetFloorHeight();
void OpenLargeSpaceQuickMode(int length, int width, int originType, bool openVst, float distance, int timeout,
                             ResultCallback callback);
void CloseLargeSpaceQuickMode();
LargeSpaceQuickModeInfo GetLargeSpaceQuickModeInfo();
void SetSpaceWarp(bool state);
void ToggleHandTracking(bool state);

Task<PxrResult> StartSpatialAnchorProvider(CancellationToken token);
void StopSpatialAnchorProvider();
bool IsSpatialAnchorProviderRunning();
Task<AnchorQuery> QuerySpatialAnchorAsync(std::optional<std::vector<std::string>> uuids, CancellationToken token);
Task<AnchorCreation> CreateSpatialAnchorAsync(Vector3 position, Quaternion rotation, CancellationToken token);
Task<PxrResult> PersistSpatialAnchorAsync(AnchorHandle anchorHandle, CancellationToken token);
Task<PxrResult> UnPersistSpatialAnchorAsync(AnchorHandle anchorHandle, CancellationToken token);
AnchorLocation LocateAnchor(AnchorHandle anchorHandle);
PxrResult DestroyAnchor(AnchorHandle anchorHandle);

std::string GetBatteryLevel();
std::string GetChargingStatus();
// Returns 0 if no screencast was running.
int StopPicoCast();
int SetSystemDate(int year, int month, int day);
int SetSystemTime(int hourOfDay, int minute, int second);

std::string GetFirmwareVersion();
int InstallFirmwareUpdate(const std::filesystem::path& filePath, SystemUpdateCallback callback);
void Reboot(ResultCallback callback);
int CopyFile(const std::string& sourcePath, const std::string& destinationPath, FileCopyCallback callback);
void InstallApk(const std::filesystem::path& apkPath, ResultCallback callback);

}  // namespace corvane::PicoApiBridge
