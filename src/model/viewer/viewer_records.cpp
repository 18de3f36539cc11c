/*
 * Describes the viewer's records as single lines of text.
 */
#include "model/viewer/viewer_records.h"

#include "engine/text/format.h"

namespace corvane {

std::string CameraViewMode::ToString() const {
    // A missing id is printed as an empty text, so the two look alike here.
    return Format("ViewMode: {0}, ViewModeId: {1}", ViewMode, ViewModeId.value_or(""));
}

std::string VehicleCameraSettings::ToString() const {
    return Format("VehicleCameraTargetHeight: {0}, VehicleBaseCameraZoom: {1}", VehicleCameraTargetHeight,
                  VehicleBaseCameraZoom);
}

// The name key is left out of the text.
std::string VehicleInteriorCameraAnchorInfo::ToString() const {
    return Format("PointId: {0}, Pose: {1}", PointId, Pose.ToString());
}

}  // namespace corvane
