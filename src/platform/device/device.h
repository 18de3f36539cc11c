// What only a real tablet or headset can do. A port to new hardware implements these interfaces; here the simulator
// does. Identity, folders and addresses may be read on any thread, all else belongs to the frame loop.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/streams/event.h"
#include "engine/text/enum_names.h"

namespace corvane {

class IHeadset;

enum class DeviceType { Unknown, Handheld, Console, Desktop };
CORVANE_ENUM_NAMES(DeviceType, Unknown, Handheld, Console, Desktop)

struct DeviceIdentity {
    std::string Id;
    std::string Name;
    std::string Model;
    DeviceType Type = DeviceType::Handheld;
};

struct DeviceFolders {
    std::filesystem::path Package;     // The installed application's data, read-only.
    std::filesystem::path Persistent;  // The application's own writable folder.
    std::filesystem::path Download;    // Shared storage, known on the device as /sdcard/Download.
    std::filesystem::path Usb;         // Exists only while a stick is plugged in.
};

struct SystemInformation {
    std::string OperatingSystem;
    int MemoryMegabytes = 0;
    std::string ProcessorType;
    int ProcessorCount = 0;
};

// The running application as the system sees it.
class IApplicationHost {
public:
    virtual ~IApplicationHost() = default;

    virtual const std::string& ProductName() const = 0;
    virtual const std::string& PackageVersionName() const = 0;

    // True on pause, false on resume, and false once at start-up.
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> LowMemory;
    // Raised once, while all services still exist.
    Event<> Quitting;

    // Ends the application after the current frame.
    virtual void Quit() = 0;
};

class IDeviceNetwork {
public:
    virtual ~IDeviceNetwork() = default;

    // Where set, the device has this address alone: it sends from it, and directs its broadcasts to FixedBroadcast.
    virtual const std::optional<std::string>& FixedAddress() const = 0;
    virtual const std::optional<std::string>& FixedBroadcast() const = 0;
    // Dotted, in the system's order, loopback included. Throws if the system cannot tell.
    virtual std::vector<std::string> Ipv4Addresses() const = 0;

    // Whether there is any network at all, which says nothing about the internet.
    virtual bool IsReachable() const = 0;
    virtual bool IsWifiConnected() const = 0;
    virtual bool IsHotspotActive() const = 0;
    virtual bool IsMobileDataConnected() const = 0;
    virtual bool IsSimReady() const = 0;
};

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
CORVANE_ENUM_NAMES(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full)

enum class SleepTimeout { SystemSetting = -2, NeverSleep = -1 };
CORVANE_ENUM_NAMES(SleepTimeout, SystemSetting, NeverSleep)

class IDevicePower {
public:
    virtual ~IDevicePower() = default;

    // From 0 to 1; negative without a battery.
    virtual float GetBatteryLevel() const = 0;
    virtual BatteryStatus GetBatteryStatus() const = 0;
    virtual void SetScreenSleepTimeout(SleepTimeout timeout) = 0;
};

// The permission to use all files of the shared storage.
class IStorageAccess {
public:
    virtual ~IStorageAccess() = default;

    virtual int ApiLevel() const = 0;
    virtual bool IsExternalStorageManager() const = 0;
    // Shows the page on which the user grants it, and returns at once.
    virtual void OpenAllFilesAccessSettings() = 0;
};

class IDevice : public LifetimeOwner {
public:
    virtual const DeviceIdentity& Identity() const = 0;
    virtual const DeviceFolders& Folders() const = 0;
    virtual SystemInformation System() const = 0;

    virtual IApplicationHost& Application() = 0;
    virtual IDeviceNetwork& Network() = 0;
    virtual IDevicePower& Power() = 0;
    virtual IStorageAccess& Storage() = 0;
    // Only the headset application may ask for it.
    virtual IHeadset& Headset() = 0;
};

namespace Device {

// The device that this process runs on. Throws std::logic_error if there is none.
IDevice& Current();

// Makes a device the current one for as long as the scope lasts.
class Scope {
public:
    explicit Scope(IDevice& device);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

private:
    IDevice* previous;
};

}  // namespace Device
}  // namespace corvane
