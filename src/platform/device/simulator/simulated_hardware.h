// The simulator's network, battery and storage permission. Their state is public: tests and the socket change it.
#pragma once

#include "platform/device/device.h"
#include "platform/device/simulator/call_journal.h"

namespace corvane {

// The connection flags only change what the device reports; its sockets keep working.
class SimulatedNetwork final : public IDeviceNetwork {
public:
    std::optional<std::string> Address;
    std::optional<std::string> Broadcast;
    bool Wifi = true;
    bool Hotspot = false;
    bool MobileData = false;
    bool Sim = false;

    const std::optional<std::string>& FixedAddress() const override { return Address; }
    const std::optional<std::string>& FixedBroadcast() const override { return Broadcast; }
    std::vector<std::string> Ipv4Addresses() const override;

    bool IsReachable() const override { return Wifi || MobileData; }
    bool IsWifiConnected() const override { return Wifi; }
    bool IsHotspotActive() const override { return Hotspot; }
    bool IsMobileDataConnected() const override { return MobileData; }
    bool IsSimReady() const override { return Sim; }
};

class SimulatedPower final : public IDevicePower {
public:
    float Level = 0.86f;
    BatteryStatus Status = BatteryStatus::Discharging;
    SleepTimeout ScreenSleep = SleepTimeout::SystemSetting;

    explicit SimulatedPower(CallJournal& journal) : journal(journal) {}

    float GetBatteryLevel() const override { return Level; }
    BatteryStatus GetBatteryStatus() const override { return Status; }
    void SetScreenSleepTimeout(SleepTimeout timeout) override;

private:
    CallJournal& journal;
};

// Nobody answers the settings page but whoever sets IsGranted.
class SimulatedStorageAccess final : public IStorageAccess {
public:
    int Level = 33;
    bool IsGranted = true;

    explicit SimulatedStorageAccess(CallJournal& journal) : journal(journal) {}

    int ApiLevel() const override { return Level; }
    bool IsExternalStorageManager() const override { return IsGranted; }
    void OpenAllFilesAccessSettings() override { journal.Record("OpenAllFilesAccessSettings"); }

private:
    CallJournal& journal;
};

// The machine that the simulator runs on.
SystemInformation ReadHostInformation();

}  // namespace corvane
