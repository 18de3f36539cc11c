// What a simulated headset keeps across restarts, in headset.json in its folder. Every field is optional, so writing
// that file beforehand gives a headset an anchor, an older firmware or a wrong clock (see docs/headset.md).
#pragma once

#include "engine/json/json_reader.h"
#include "platform/device/headset.h"

namespace corvane {

struct PersistedAnchor {
    std::string Uuid;
    TrackedPose Pose;  // In the room.

    void Read(JsonFields& fields);
};

class HeadsetMemory final {
public:
    static constexpr std::string_view FileName = "headset.json";

    // Throws JsonError for a file that is not as it should be.
    explicit HeadsetMemory(const std::filesystem::path& deviceFolder);
    void Save() const;

    std::vector<PersistedAnchor> Anchors;
    // Where the tracking space lies in the room.
    TrackedPose Origin;
    // From where the wearer first looks at the origin, in degrees around it from its front.
    float Standpoint = 38;

    std::string FirmwareVersion = "5.15.5";
    // Installed, and waiting for the reboot.
    std::string PendingFirmwareVersion;
    ScreenOffDelayTimeEnum ScreenOffDelay = ScreenOffDelayTimeEnum::THIRTY;
    SleepDelayTimeEnum SleepDelay = SleepDelayTimeEnum::SIX_HUNDRED;
    std::vector<std::string> WifiNetworks{"Guests", "ZEVR-HS-Showroom"};
    // How far the headset's clock is ahead of the machine's.
    std::int64_t ClockOffsetSeconds = 0;

private:
    std::filesystem::path file;
};

Json ToJson(const TrackedPose& pose);

}  // namespace corvane
