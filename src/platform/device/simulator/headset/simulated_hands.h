// The simulated wearer's hands. They go along with the head unless they are put somewhere, and are posed by the keys
// of the window or by the command "hand". Only their joints are reported: gestures are for the application to tell.
#pragma once

#include "platform/device/simulator/headset/hand_postures.h"
#include "platform/device/simulator/headset/simulated_system.h"
#include "platform/device/simulator/headset/simulated_tracking.h"
#include "platform/device/simulator/headset/simulator_keys.h"

namespace corvane {

class SimulatedHands final : public IHandTracking, public HeadsetPart {
public:
    // Like a real hand, a simulated one opens between two gestures.
    static constexpr Seconds OpeningTime{0.12};

    SimulatedHands(SimulatedDevice& device, HeadsetMemory& memory, const SimulatedTracking& tracking,
                   const SimulatedSystem& system, SimulatorKeys& keys);

    const Event<HandJoints>& JointsUpdated(Handedness side) const override { return HandOf(side).JointsUpdated; }
    const Event<>& TrackingLost(Handedness side) const override { return HandOf(side).TrackingLost; }

private:
    struct Hand {
        Handedness Side;
        HandPosture Wanted = HandPosture::Relaxed;
        HandPosture Held = HandPosture::Relaxed;
        Seconds TimeOpen{0};
        // Where in the room the tip of the index finger has been put.
        std::optional<Vector3> Fingertip;
        // From 0, at rest, to 1, stretched out along the line of sight.
        float Reach = 0;
        bool IsInView = true;
        bool IsTracked = false;
        Event<HandJoints> JointsUpdated;
        Event<> TrackingLost;
    };

    const Hand& HandOf(Handedness side) const { return hands[static_cast<std::size_t>(side)]; }
    void OnCommand(JsonFields& request, Json& answer);
    void SwitchHands();
    void FollowKeys();
    void Report(Hand& hand);
    HandJoints JointsOf(const Hand& hand) const;

    const SimulatedTracking& tracking;
    const SimulatedSystem& system;
    std::array<Hand, 2> hands{{{Handedness::Left}, {Handedness::Right}}};
    // The hand that the keys move; none for both.
    std::optional<Handedness> keyedHand = Handedness::Right;
    HandPosture keyedPosture = HandPosture::Relaxed;
};

}  // namespace corvane
