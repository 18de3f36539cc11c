// Keeps the tablet's screen on while a headset is fetching its update from it, and while it plays the cinematic loop
// on mains power.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/time/seconds.h"
#include "platform/device/device.h"

namespace corvane {

class ScreenSleepTimeoutService final : public Service {
public:
    static constexpr Seconds CheckBatteryStatusInterval{20};

    ScreenSleepTimeoutService();

private:
    void CheckBattery();
    void UpdateScreenSleepTimeout();

    bool isBatteryCharging = false;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace corvane
