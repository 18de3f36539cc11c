// The headset's system, as far as Corvane uses it. A port to a real headset implements these interfaces on top of its
// vendor's SDK, and returns them from IDevice::Headset.
//
// Everything here is called on the frame loop. A port must also deliver every callback, and resume every task, on the
// frame loop (through the Mailbox, if its SDK answers on another thread), and never within the call that asked for it.
// A plain integer result is 0 for success unless its comment says otherwise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/tasks/task.h"
#include "engine/text/enum_names.h"

namespace corvane {

using ResultCallback = std::function<void(int result)>;

enum class SwitchEnum { S_ON, S_OFF };
CORVANE_ENUM_NAMES(SwitchEnum, S_ON, S_OFF)

enum class SystemFunction {
    SFS_WIRELESS_USB_ADB,
    SFS_SYSTEM_AUTO_UPDATE,
    SFS_SYSTEM_UPDATE,
    SFS_SYSTEM_UPDATE_APP,
    SFS_SYSTEM_UPDATE_OTA,
    SFS_SIX_DOF_SWITCH,             // Tracking of the position as well as the rotation.
    SFS_SECURITY_ZONE_PERMANENTLY,  // The boundary that warns a wearer who leaves the play area.
    SFS_GESTURE_RECOGNITION,        // The system's own gestures.
    SFS_WIFI_DISABLE,
    SFS_MIXED_INTERACTION_MODE,  // Hand tracking.
};
CORVANE_ENUM_NAMES(SystemFunction, SFS_WIRELESS_USB_ADB, SFS_SYSTEM_AUTO_UPDATE, SFS_SYSTEM_UPDATE,
                   SFS_SYSTEM_UPDATE_APP, SFS_SYSTEM_UPDATE_OTA, SFS_SIX_DOF_SWITCH, SFS_SECURITY_ZONE_PERMANENTLY,
                   SFS_GESTURE_RECOGNITION, SFS_WIFI_DISABLE, SFS_MIXED_INTERACTION_MODE)

enum class SystemDialog { SmallStatus, Tips, BigStatus, Message };
CORVANE_ENUM_NAMES(SystemDialog, SmallStatus, Tips, BigStatus, Message)

enum class HomeKeyEvent { LONG_PRESS_HMD };
CORVANE_ENUM_NAMES(HomeKeyEvent, LONG_PRESS_HMD)
enum class HomeKeyFunction { VALUE_HOME_DISABLE };
CORVANE_ENUM_NAMES(HomeKeyFunction, VALUE_HOME_DISABLE)

// Both count seconds from the moment the headset is taken off.
enum class ScreenOffDelayTimeEnum { NEVER = -1, THIRTY = 30 };
CORVANE_ENUM_NAMES(ScreenOffDelayTimeEnum, NEVER, THIRTY)
enum class SleepDelayTimeEnum { NEVER = -1, SIX_HUNDRED = 600 };
CORVANE_ENUM_NAMES(SleepDelayTimeEnum, NEVER, SIX_HUNDRED)

enum class DeviceInfoItem {
    ELECTRIC_QUANTITY,  // The battery's whole percentage.
    CHARGING_STATUS,    // "2" while charging.
    PSENSOR_STATUS,     // The proximity sensor's reading, for the log.
    PUI_VERSION,        // The running firmware.
};
CORVANE_ENUM_NAMES(DeviceInfoItem, ELECTRIC_QUANTITY, CHARGING_STATUS, PSENSOR_STATUS, PUI_VERSION)

struct WifiConfiguration {
    std::string Ssid;
    std::string Password;
    bool IsClient = true;
};

// The management service with which an application may configure the whole device.
class IHeadsetSystem {
public:
    static constexpr int ScreenOffLongerThanSleepResult = 10;

    virtual ~IHeadsetSystem() = default;

    virtual bool InitEnterpriseService(bool isCamera) = 0;
    virtual void BindEnterpriseService(std::function<void(bool isBound)> callback) = 0;
    virtual void UnBindEnterpriseService() = 0;

    virtual void SwitchSystemFunction(SystemFunction function, SwitchEnum state) = 0;
    // The status is 0 for off and 1 for on.
    virtual void GetSwitchSystemFunctionStatus(SystemFunction function, ResultCallback callback) = 0;
    virtual void HideGlobalDialog(SystemDialog dialog) = 0;
    virtual void PropertySetHomeKey(HomeKeyEvent event, HomeKeyFunction function) = 0;
    // Empty if the system cannot tell.
    virtual std::string StateGetDeviceInfo(DeviceInfoItem item) = 0;

    virtual int GetMaxVolumeNumber() = 0;
    virtual void SetVolumeNum(int volume) = 0;
    // The distance of the lenses, in millimetres.
    virtual void SetIPD(float ipd, ResultCallback callback) = 0;
    virtual void SetVideoSeeThrough(bool enabled) = 0;
    virtual void SetSpaceWarp(bool enabled) = 0;

    virtual ScreenOffDelayTimeEnum GetScreenOffDelay() = 0;
    virtual SleepDelayTimeEnum GetSleepDelay() = 0;
    virtual void PropertySetScreenOffDelay(ScreenOffDelayTimeEnum delay, ResultCallback callback) = 0;
    virtual void PropertySetSleepDelay(SleepDelayTimeEnum delay) = 0;

    // The names may stand in double quotes.
    virtual std::vector<std::string> GetConfiguredWifi() = 0;
    virtual int ConfigWifi(const std::string& ssid, const std::string& password) = 0;
    virtual void ConnectWifi(const WifiConfiguration& configuration, ResultCallback callback) = 0;

    // In local time. Clock::LocalNow follows.
    virtual int SetSystemDate(int year, int month, int day) = 0;
    virtual int SetSystemTime(int hourOfDay, int minute, int second) = 0;
};

struct TrackedPose {
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
};

struct LargeSpaceQuickModeInfo {
    bool Status = false;  // Whether the mode is open.
    int Length = 0;
    int Width = 0;
    int OriginType = 0;
};

// Where the wearer is. The tracking space is the engine's world space, with its origin on the floor.
class IHeadTracking {
public:
    virtual ~IHeadTracking() = default;

    virtual TrackedPose HeadPose() const = 0;
    // Whether the headset is on a head; none if the device cannot tell.
    virtual std::optional<bool> UserPresence() const = 0;

    // Moves the origin beneath the head, facing the way it faces.
    virtual void Recenter() = 0;
    // How far the floor lies beneath the head, in metres.
    virtual int SetFloorHeight(float height) = 0;
    virtual float GetFloorHeight() = 0;

    // Tracking in an area of that many metres, which needs no boundary to be drawn.
    virtual void OpenLargeSpaceQuickMode(int length, int width, int originType, bool openVst, float distance,
                                         int timeoutMilliseconds, ResultCallback callback) = 0;
    virtual void CloseLargeSpaceQuickMode() = 0;
    virtual LargeSpaceQuickModeInfo GetLargeSpaceQuickModeInfo() = 0;
};

// A port may pass on further codes of its SDK as numbers.
enum class PxrResult { SUCCESS, ERROR_RUNTIME_FAILURE, ERROR_PROVIDER_NOT_RUNNING, ERROR_HANDLE_INVALID };
CORVANE_ENUM_NAMES(PxrResult, SUCCESS, ERROR_RUNTIME_FAILURE, ERROR_PROVIDER_NOT_RUNNING, ERROR_HANDLE_INVALID)

enum class SenseDataProviderState { Stopped, Running };

// Valid for one run of the application.
using AnchorHandle = std::uint64_t;

struct AnchorQuery {
    PxrResult Result = PxrResult::SUCCESS;
    std::vector<AnchorHandle> Handles;
};

struct AnchorCreation {
    PxrResult Result = PxrResult::SUCCESS;
    AnchorHandle Handle = 0;
    std::string Uuid;
};

struct AnchorLocation {
    PxrResult Result = PxrResult::SUCCESS;
    TrackedPose Pose;
};

// Points that keep their place in the room when the tracking space moves. A persisted one is found again after a
// restart. Anchors need the provider to be running; a task whose token is cancelled throws OperationCancelled.
class ISpatialAnchors {
public:
    virtual ~ISpatialAnchors() = default;

    virtual Task<PxrResult> StartSenseDataProvider(CancellationToken token) = 0;
    virtual void StopSenseDataProvider() = 0;
    virtual SenseDataProviderState GetSenseDataProviderState() = 0;

    // The persisted anchors with these ids; without a list, all of them.
    virtual Task<AnchorQuery> QuerySpatialAnchorAsync(std::optional<std::vector<std::string>> uuids,
                                                      CancellationToken token) = 0;
    virtual Task<AnchorCreation> CreateSpatialAnchorAsync(TrackedPose pose, CancellationToken token) = 0;
    virtual Task<PxrResult> PersistSpatialAnchorAsync(AnchorHandle handle, CancellationToken token) = 0;
    virtual Task<PxrResult> UnPersistSpatialAnchorAsync(AnchorHandle handle, CancellationToken token) = 0;
    virtual AnchorLocation LocateAnchor(AnchorHandle handle) = 0;
    // Gives up the handle. A persisted anchor stays persisted.
    virtual PxrResult DestroyAnchor(AnchorHandle handle) = 0;
};

enum class CastOption { OPTION_BITRATE_LEVEL, OPTION_RESOLUTION_LEVEL };
CORVANE_ENUM_NAMES(CastOption, OPTION_BITRATE_LEVEL, OPTION_RESOLUTION_LEVEL)
enum class CastOptionValue { OPTION_VALUE_BITRATE_LOW, OPTION_VALUE_RESOLUTION_MIDDLE };
CORVANE_ENUM_NAMES(CastOptionValue, OPTION_VALUE_BITRATE_LOW, OPTION_VALUE_RESOLUTION_MIDDLE)

// The system's stream of what the wearer sees. Once initialised and accepting, it serves whoever asks for it.
class IScreencast {
public:
    virtual ~IScreencast() = default;

    virtual void SetScreenRecordShotRatio(int ratio) = 0;
    virtual void CastSetOption(CastOption option, CastOptionValue value) = 0;
    virtual void CastInit(ResultCallback callback) = 0;
    virtual void SetAcceptCastMode(int mode) = 0;
    virtual void SetScreenCastMode(int mode) = 0;
    virtual void CastSetShowAuthorization(int mode) = 0;
    // Returns 0 if there was nothing to stop.
    virtual int CastStopCast() = 0;
};

struct FileCopyCallback {
    static constexpr int UsbNotConnectedResult = 101;
    static constexpr int FileNotFoundResult = 102;

    std::function<void()> OnStart;
    std::function<void(double fraction)> OnProgress;
    ResultCallback OnFinish;
};

struct OffLineSystemUpdateConfig {
    std::filesystem::path OtaFilePath;
    bool AutoReboot = false;
    bool ShowProgress = false;
};

struct SystemUpdateCallback {
    static constexpr int DownloadingUpdateStatusCode = 3;
    static constexpr int VerifyingUpdateStatusCode = 4;
    static constexpr int FinalizingUpdateStatusCode = 5;
    static constexpr int NeedRebootStatusCode = 6;

    std::function<void(int code, float fraction)> OnStatus;
    std::function<void(int code, std::string message)> OnError;
};

// Replacing the firmware and the application.
class ISystemUpdates {
public:
    // A file in the root of the USB stick is named by this and its name.
    static constexpr std::string_view UsbScheme = "udisk://";

    virtual ~ISystemUpdates() = default;

    // From the stick to a path within the shared storage. A copy that is interrupted leaves a part of the file behind.
    virtual int FileCopy(const std::string& source, const std::string& destination, FileCopyCallback callback) = 0;
    // The new firmware runs after the next reboot.
    virtual int OfflineSystemUpdate(const OffLineSystemUpdateConfig& config, SystemUpdateCallback callback) = 0;
    virtual void Reboot(ResultCallback callback) = 0;
    // Installs whatever it is given without asking the wearer, then ends the application and starts the new one.
    virtual void InstallPackageSilently(const std::filesystem::path& package, ResultCallback callback) = 0;
};

class IHandTracking;
class ISceneMeshing;

class IHeadset {
public:
    virtual ~IHeadset() = default;

    virtual IHeadsetSystem& System() = 0;
    virtual IHeadTracking& Tracking() = 0;
    virtual ISpatialAnchors& Anchors() = 0;
    virtual IScreencast& Screencast() = 0;
    virtual ISystemUpdates& Updates() = 0;
    virtual IHandTracking& Hands() = 0;
    // Null if the headset cannot scan its surroundings.
    virtual ISceneMeshing* Meshing() = 0;
};

}  // namespace corvane
