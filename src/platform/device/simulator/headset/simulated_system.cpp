#include "platform/device/simulator/headset/simulated_system.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "engine/time/wall_clock.h"

namespace corvane {
namespace {

constexpr int FailureResult = 1;
constexpr Seconds WifiJoiningTime{0.3};

}  // namespace

SimulatedSystem::SimulatedSystem(SimulatedDevice& device, HeadsetMemory& memory, const IHeadTracking& tracking)
    : HeadsetPart(device, memory), tracking(tracking) {
    // As a headset leaves the factory.
    using enum SystemFunction;
    switchedOn = {SFS_SYSTEM_AUTO_UPDATE, SFS_SYSTEM_UPDATE,       SFS_SYSTEM_UPDATE_APP,
                  SFS_SYSTEM_UPDATE_OTA,  SFS_GESTURE_RECOGNITION, SFS_SECURITY_ZONE_PERMANENTLY};
    ApplyClockOffset();
    AddCommand("system", [this](JsonFields&, Json& answer) { answer.update(Describe()); });
}

SimulatedSystem::~SimulatedSystem() {
    Clock::SetWallClockOffset(TimeSpan::zero());
}

Json SimulatedSystem::Describe() const {
    Json switches;
    for (const SystemFunction function : EnumValues<SystemFunction>()) switches[EnumName(function)] = IsOn(function);
    return {{"bound", isBound},
            {"switches", switches},
            {"seeThrough", isSeeThroughEnabled},
            {"spaceWarp", isSpaceWarpEnabled},
            {"volume", volumeNumber},
            {"ipd", lensDistance},
            {"screenOffDelay", EnumName(memory.ScreenOffDelay)},
            {"sleepDelay", EnumName(memory.SleepDelay)},
            {"wifi", joinedNetwork},
            {"firmwareVersion", memory.FirmwareVersion},
            {"localTime", Clock::LocalNow().ToString("yyyy-MM-dd HH:mm:ss")},
            {"clockOffsetSeconds", memory.ClockOffsetSeconds}};
}

bool SimulatedSystem::InitEnterpriseService(bool isCamera) {
    return !Record("InitEnterpriseService", {{"isCamera", isCamera}});
}

void SimulatedSystem::BindEnterpriseService(std::function<void(bool)> callback) {
    isBound = !Record("BindEnterpriseService");
    Timers::NextFrame(Lifetime(), [this, callback = std::move(callback)] { callback(isBound); });
}

void SimulatedSystem::UnBindEnterpriseService() {
    if (!Record("UnBindEnterpriseService")) isBound = false;
}

void SimulatedSystem::SwitchSystemFunction(SystemFunction function, SwitchEnum state) {
    if (Record("SwitchSystemFunction", {{"function", EnumName(function)}, {"state", EnumName(state)}})) return;
    if (state == SwitchEnum::S_ON) {
        switchedOn.insert(function);
    } else {
        switchedOn.erase(function);
    }
}

void SimulatedSystem::GetSwitchSystemFunctionStatus(SystemFunction function, ResultCallback callback) {
    const auto error = Record("GetSwitchSystemFunctionStatus", {{"function", EnumName(function)}});
    Answer(std::move(callback), error.value_or(IsOn(function) ? 1 : 0));
}

void SimulatedSystem::HideGlobalDialog(SystemDialog dialog) {
    Record("HideGlobalDialog", {{"dialog", EnumName(dialog)}});
}

void SimulatedSystem::PropertySetHomeKey(HomeKeyEvent event, HomeKeyFunction function) {
    Record("PropertySetHomeKey", {{"event", EnumName(event)}, {"function", EnumName(function)}});
}

std::string SimulatedSystem::StateGetDeviceInfo(DeviceInfoItem item) {
    // Under the item's own name, so that one reading can fail while the others work.
    if (Record("StateGetDeviceInfo." + EnumName(item))) return "";
    const SimulatedPower& power = device.Power();
    switch (item) {
        case DeviceInfoItem::ELECTRIC_QUANTITY:
            return power.Level < 0 ? "unknown" : std::to_string(std::lround(power.Level * 100));
        case DeviceInfoItem::CHARGING_STATUS: return power.Status == BatteryStatus::Charging ? "2" : "3";
        case DeviceInfoItem::PSENSOR_STATUS: return tracking.UserPresence() == true ? "near" : "far";
        case DeviceInfoItem::PUI_VERSION: return memory.FirmwareVersion;
    }
    return "";
}

void SimulatedSystem::SetVolumeNum(int volume) {
    if (!Record("SetVolumeNum", {{"volume", volume}})) volumeNumber = std::clamp(volume, 0, MaxVolume);
}

void SimulatedSystem::SetIPD(float ipd, ResultCallback callback) {
    const auto error = Record("SetIPD", {{"ipd", ipd}});
    if (!error) lensDistance = ipd;
    Answer(std::move(callback), error.value_or(0));
}

void SimulatedSystem::SetVideoSeeThrough(bool enabled) {
    if (!Record("SetVideoSeeThrough", {{"enabled", enabled}})) isSeeThroughEnabled = enabled;
}

void SimulatedSystem::SetSpaceWarp(bool enabled) {
    if (!Record("SetSpaceWarp", {{"enabled", enabled}})) isSpaceWarpEnabled = enabled;
}

void SimulatedSystem::PropertySetScreenOffDelay(ScreenOffDelayTimeEnum delay, ResultCallback callback) {
    auto error = Record("PropertySetScreenOffDelay", {{"delay", EnumName(delay)}});
    if (!error && delay == ScreenOffDelayTimeEnum::NEVER && memory.SleepDelay != SleepDelayTimeEnum::NEVER) {
        error = ScreenOffLongerThanSleepResult;
    }
    if (!error) {
        memory.ScreenOffDelay = delay;
        memory.Save();
    }
    Answer(std::move(callback), error.value_or(0));
}

void SimulatedSystem::PropertySetSleepDelay(SleepDelayTimeEnum delay) {
    if (Record("PropertySetSleepDelay", {{"delay", EnumName(delay)}})) return;
    memory.SleepDelay = delay;
    memory.Save();
}

std::vector<std::string> SimulatedSystem::GetConfiguredWifi() {
    std::vector<std::string> names;
    if (Record("GetConfiguredWifi")) return names;
    for (const std::string& name : memory.WifiNetworks) names.push_back('"' + name + '"');
    return names;
}

int SimulatedSystem::ConfigWifi(const std::string& ssid, const std::string&) {
    return Record("ConfigWifi", {{"ssid", ssid}}).value_or(0);
}

void SimulatedSystem::ConnectWifi(const WifiConfiguration& configuration, ResultCallback callback) {
    auto error = Record("ConnectWifi", {{"ssid", configuration.Ssid}, {"isClient", configuration.IsClient}});
    const bool isInRange = std::ranges::count(memory.WifiNetworks, configuration.Ssid) > 0;
    if (!error && (!isInRange || IsOn(SystemFunction::SFS_WIFI_DISABLE))) error = FailureResult;
    if (!error) joinedNetwork = configuration.Ssid;
    Answer(std::move(callback), error.value_or(0), WifiJoiningTime);
}

int SimulatedSystem::SetSystemDate(int year, int month, int day) {
    if (const auto error = Record("SetSystemDate", {{"year", year}, {"month", month}, {"day", day}})) return *error;
    // The years that a real system's clock can hold.
    if (year < 1970 || year > 2099) return FailureResult;
    SetClock(DateTime(year, month, day) + Clock::LocalNow().TimeOfDay());
    return 0;
}

int SimulatedSystem::SetSystemTime(int hourOfDay, int minute, int second) {
    if (const auto error = Record("SetSystemTime", {{"hour", hourOfDay}, {"minute", minute}, {"second", second}})) {
        return *error;
    }
    using namespace std::chrono;
    SetClock(Clock::LocalNow().Date() + hours(hourOfDay) + minutes(minute) + seconds(second));
    return 0;
}

void SimulatedSystem::SetClock(DateTime localTime) {
    const TimeSpan change = localTime.ToUniversalTime() - Clock::UtcNow();
    memory.ClockOffsetSeconds += std::chrono::round<std::chrono::seconds>(change).count();
    memory.Save();
    ApplyClockOffset();
}

void SimulatedSystem::ApplyClockOffset() const {
    Clock::SetWallClockOffset(std::chrono::seconds(memory.ClockOffsetSeconds));
}

}  // namespace corvane
