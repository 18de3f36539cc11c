// What the status bar tells of the tablet itself.
#pragma once

#include "engine/time/seconds.h"
#include "ui/controls/battery_display.h"
#include "ui/controls/picture.h"

namespace corvane {

// Wi-Fi or hotspot, and mobile data if there is a SIM card. Each change is announced with a toast.
class NetworkStatusDisplay final : public Control {
public:
    static constexpr Seconds UpdateInterval{0.2};

    NetworkStatusDisplay(Control* parent, std::string name);

private:
    void Update();

    Picture hotspotImage{this, "hotspotImage"};
    Picture internetImage{this, "internetImage"};
};

class SystemBatteryStatusDisplay final : public BatteryDisplay {
public:
    static constexpr Seconds UpdateInterval{20};

    SystemBatteryStatusDisplay(Control* parent, std::string name);
};

// The master volume.
class AudioVolumeDisplay final : public Picture {
public:
    static constexpr int LowVolumeLevel = 33;
    static constexpr int MediumVolumeLevel = 66;

    AudioVolumeDisplay(Control* parent, std::string name);
};

class ClockDisplay final : public Label {
public:
    static constexpr Seconds UpdateInterval{20};
    static constexpr std::string_view ClockFormat = "HH:mm";

    ClockDisplay(Control* parent, std::string name);

    // For pictures of the screen that should not differ by the time of day.
    void UseFixTime(bool useFixTime);

private:
    void SetTime();

    bool hasFixTime = false;
};

}  // namespace corvane
