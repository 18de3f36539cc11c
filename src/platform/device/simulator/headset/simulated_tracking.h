// The simulated wearer's head, and the tracking space in which the headset reports it. Both lie in the simulated room,
// whose own coordinates never change: recentring and the floor height move the tracking space within it.
#pragma once

#include "platform/device/simulator/headset/headset_part.h"

namespace corvane {

struct WearerHead {
    Vector3 Position{0};  // In the room.
    float Yaw = 0;
    float Pitch = 0;  // Positive looks down.

    TrackedPose Pose() const { return {Position, FromEuler({Pitch, Yaw, 0})}; }
};

class SimulatedTracking final : public IHeadTracking, public HeadsetPart {
public:
    static constexpr float EyeHeight = 1.7f;

    SimulatedTracking(SimulatedDevice& device, HeadsetMemory& memory);

    TrackedPose HeadPose() const override { return FromRoom(head.Pose()); }
    std::optional<bool> UserPresence() const override { return isWorn; }

    void Recenter() override;
    int SetFloorHeight(float height) override;
    float GetFloorHeight() override { return head.Position.y - memory.Origin.Position.y; }

    void OpenLargeSpaceQuickMode(int length, int width, int originType, bool openVst, float distance,
                                 int timeoutMilliseconds, ResultCallback callback) override;
    void CloseLargeSpaceQuickMode() override;
    LargeSpaceQuickModeInfo GetLargeSpaceQuickModeInfo() override { return largeSpace; }

    TrackedPose FromRoom(const TrackedPose& pose) const;
    TrackedPose ToRoom(const TrackedPose& pose) const;

    const WearerHead& Head() const { return head; }
    // The head stays within the room, and cannot be turned upside down.
    void MoveHead(WearerHead target);
    // Steps to where the whole vehicle at the origin can be seen.
    void TakeStandpoint();

    // A headset that is put down switches its screen off after the system's delay, which pauses the application.
    void SetWorn(bool worn);

private:
    void AddCommands();
    void CountTimeUnworn();

    WearerHead head;
    LargeSpaceQuickModeInfo largeSpace;
    bool isWorn = true;
    int secondsUnworn = 0;
    Subscription unwornTimer;
};

}  // namespace corvane
