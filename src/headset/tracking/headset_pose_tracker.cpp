/*
 * Samples the tracked transform at a fixed interval and converts it into the frame of the latest
 * anchor status, which a subscription keeps current. HeadsetTrackingService must be registered
 * before Start runs.
 */
#include "headset/tracking/headset_pose_tracker.h"

#include "core/services/service_locator.h"
#include "core/utilities/observable_utils.h"
#include "headset/tracking/headset_tracking_service.h"
#include "headset/tracking/vector_text.h"

namespace corvane {

void HeadsetPoseTracker::Start() {
    debugInfoCanvas = ServiceLocator::Get<DebugInfoCanvas>();
    ServiceLocator::Get<HeadsetTrackingService>().OnAnchorStatusUpdate().Subscribe(
        Lifetime(), [this](const SpatialAnchorStatus& status) { anchorStatus = status; });
    ObservableUtils::Interval(Lifetime(), ReportInterval, [this] { ReportPose(); });
}

void HeadsetPoseTracker::ReportPose() {
    relativePosition = trackTransform->Position();
    relativeRotation = trackTransform->Rotation();
    if (anchorStatus.HasAnchor()) {
        const Quaternion intoAnchor = glm::inverse(anchorStatus.Rotation);
        // Subtract first, then turn. With the anchor at (1, 0, 2), turned 90 degrees about y, a
        // head at (1, 0, 3) is (0, 0, 1) away, which becomes (-1, 0, 0).
        relativePosition = intoAnchor * (relativePosition - anchorStatus.Position);
        relativeRotation = intoAnchor * relativeRotation;
    }
    // The canvas is optional; the pose is already stored for the getters.
    if (!debugInfoCanvas) return;
    debugInfoCanvas->SetHeadsetPoseInfoText(Format("Pos: {0}\nRot: ({1:F5}, {2:F5}, {3:F5}, {4:F5})",
                                                   VectorText(relativePosition), relativeRotation.x, relativeRotation.y,
                                                   relativeRotation.z, relativeRotation.w));
}

}  // namespace corvane
