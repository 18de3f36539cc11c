#include "headset/tracking/tracked_head.h"

#include "engine/scene/transform.h"
#include "platform/device/device.h"
#include "platform/device/headset.h"

namespace corvane {

void TrackedHead::Update() {
    const TrackedPose head = Device::Current().Headset().Tracking().HeadPose();
    Transform().SetPositionAndRotation(head.Position, head.Rotation);
}

}  // namespace corvane
