// The settings of a simulated headset: switches, delays, Wi-Fi and a wall clock of its own.
#pragma once

#include <set>

#include "engine/time/date_time.h"
#include "platform/device/simulator/headset/headset_part.h"

namespace corvane {

class SimulatedSystem final : public IHeadsetSystem, public HeadsetPart {
public:
    static constexpr int MaxVolume = 15;

    SimulatedSystem(SimulatedDevice& device, HeadsetMemory& memory, const IHeadTracking& tracking);
    ~SimulatedSystem() override;

    bool InitEnterpriseService(bool isCamera) override;
    void BindEnterpriseService(std::function<void(bool)> callback) override;
    void UnBindEnterpriseService() override;

    void SwitchSystemFunction(SystemFunction function, SwitchEnum state) override;
    void GetSwitchSystemFunctionStatus(SystemFunction function, ResultCallback callback) override;
    void HideGlobalDialog(SystemDialog dialog) override;
    void PropertySetHomeKey(HomeKeyEvent event, HomeKeyFunction function) override;
    std::string StateGetDeviceInfo(DeviceInfoItem item) override;

    int GetMaxVolumeNumber() override { return MaxVolume; }
    void SetVolumeNum(int volume) override;
    void SetIPD(float ipd, ResultCallback callback) override;
    void SetVideoSeeThrough(bool enabled) override;
    void SetSpaceWarp(bool enabled) override;

    ScreenOffDelayTimeEnum GetScreenOffDelay() override { return memory.ScreenOffDelay; }
    SleepDelayTimeEnum GetSleepDelay() override { return memory.SleepDelay; }
    void PropertySetScreenOffDelay(ScreenOffDelayTimeEnum delay, ResultCallback callback) override;
    void PropertySetSleepDelay(SleepDelayTimeEnum delay) override;

    // Pass phrases are neither kept nor journalled.
    std::vector<std::string> GetConfiguredWifi() override;
    int ConfigWifi(const std::string& ssid, const std::string& password) override;
    void ConnectWifi(const WifiConfiguration& configuration, ResultCallback callback) override;

    int SetSystemDate(int year, int month, int day) override;
    int SetSystemTime(int hourOfDay, int minute, int second) override;

    bool IsOn(SystemFunction function) const { return switchedOn.contains(function); }
    bool IsSeeThroughEnabled() const { return isSeeThroughEnabled; }

private:
    Json Describe() const;
    void SetClock(DateTime localTime);
    void ApplyClockOffset() const;

    const IHeadTracking& tracking;
    std::set<SystemFunction> switchedOn;
    bool isBound = false;
    bool isSeeThroughEnabled = false;
    bool isSpaceWarpEnabled = false;
    int volumeNumber = MaxVolume / 2;
    float lensDistance = 62;
    std::string joinedNetwork;
};

}  // namespace corvane
