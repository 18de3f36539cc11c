// The small services that connect a headset's hardware to the show.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/streams/subscription.h"
#include "engine/time/seconds.h"

namespace corvane {

class CorvaneApplicationContext;
class DebugInfoCanvas;
class HeadsetPoseTracker;
class IActionMap;
class INetworkClient;
class VeloraNetworkClient;

// Reports the battery to the tablet for as long as there is a connection.
class HeadsetBatteryService final : public Service {
public:
    static constexpr Seconds ReportInterval{30};

    HeadsetBatteryService(IActionMap& actionMap, const INetworkClient& networkClient);

private:
    Subscription reporting;
};

// Stops the screencast on the tablet's command.
class HeadsetCastService final : public Service {
public:
    explicit HeadsetCastService(const VeloraNetworkClient& networkClient);
};

// Reports the wearer's pose to the tablet.
class HeadsetPoseService final : public Service {
public:
    HeadsetPoseService(IActionMap& actionMap, const HeadsetPoseTracker& poseTracker);
};

// Applies the operator's choice of space warp.
class HeadsetSpaceWarpService final : public Service {
public:
    HeadsetSpaceWarpService();
};

// Keeps the network lines of the debug panel current.
class NetworkInfoReporting final : public Service {
public:
    NetworkInfoReporting(const CorvaneApplicationContext& context, DebugInfoCanvas& canvas,
                         const INetworkClient& networkClient);
};

}  // namespace corvane
