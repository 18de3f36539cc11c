// The pose of the head in the frame of the room's anchor, which all headsets share. Without an anchor it is the pose in
// the world.
#pragma once

#include "engine/scene/transform.h"
#include "engine/time/seconds.h"
#include "headset/overlays/debug_info_canvas.h"
#include "headset/tracking/tracking_status.h"

namespace corvane {

class HeadsetPoseTracker final : public Component {
public:
    static constexpr Seconds ReportInterval{0.033};

    explicit HeadsetPoseTracker(corvane::Transform& trackTransform) : trackTransform(trackTransform) {}

    Vector3 RelativePosition() const { return relativePosition; }
    Quaternion RelativeRotation() const { return relativeRotation; }

private:
    void Start() override;
    void ReportPose();

    Handle<corvane::Transform> trackTransform;
    Handle<DebugInfoCanvas> debugInfoCanvas;
    SpatialAnchorStatus anchorStatus;
    Vector3 relativePosition{0};
    Quaternion relativeRotation = NoRotation;
};

}  // namespace corvane
