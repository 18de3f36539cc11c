/*
 * Looks up clients by id and turns the tablet's own sub-states into text for the log. The ToString
 * methods only read. They fill numbered placeholders, so the arguments must stay in the order of
 * the labels, which need not be the order of the fields in the struct.
 */
#include "state/sub_states/local_states.h"

#include "core/utilities/find_first.h"
#include "engine/text/format.h"
#include "state/sub_states/text_forms.h"

namespace corvane {

// A write through the result changes the list entry in place. Changed is not touched here, so
// whoever writes has to set it.
VeloraClientInfo* NetworkClientInfoListState::GetClient(std::string_view clientId) {
    return FindFirst(NetworkClientInfos, &VeloraClientInfo::ClientId, clientId);
}

const VeloraClientInfo* NetworkClientInfoListState::GetClient(std::string_view clientId) const {
    return FindFirst(NetworkClientInfos, &VeloraClientInfo::ClientId, clientId);
}

std::string ContentImportState::ToString() const {
    return Format("ContentImportStatus: {0}", ContentImportStatus);
}

std::string VehicleCameraState::ToString() const {
    return Format("VehicleCameraSettings: {0}, VehicleInteriorCameraAnchors: [{1}]", VehicleCameraSettings,
                  JoinTexts(VehicleInteriorCameraAnchors, &VehicleInteriorCameraAnchorInfo::ToString));
}

// The map yields its entries sorted by client id, whatever order they arrived in. Each entry ends
// with a line break, the last one too, and an empty map gives an empty text.
std::string HeadsetPosesState::ToString() const {
    std::string text;
    for (const auto& [clientId, pose] : HeadsetPoses) text += clientId + pose.ToString() + "\n";
    return text;
}

std::string UiState::ToString() const {
    return Format(
        "ViewMode: {0}, DisplayFrameRateOverlay: {1}, DisplayObserverMenu: {2}, CameraViewMode: {{{3}}}, "
        "FullScreenVehicleViewerEnabled: {4}, ScreensaverModeEnabled: {5}, ScreensaverColorSwitchMode: {6}, "
        "ScreensaverDelay: {7}, ScreensaverVehicleSwitchingEnabled: {8}, DisplayInfoTextOverlay: {9}, "
        "VehicleViewIsFadedToBlack: {10}",
        ViewMode, DisplayFrameRateOverlay, DisplayObserverMenu, CameraViewMode, FullScreenVehicleViewerEnabled,
        ScreensaverModeEnabled, ScreensaverColorSwitchMode, ScreensaverDelay, ScreensaverVehicleSwitchingEnabled,
        DisplayInfoTextOverlay, VehicleViewIsFadedToBlack);
}

std::string VideoStreamState::ToString() const {
    return Format("IsVideoStreamEnabled: {0}, \nVideoStreamQualityState: {1}, \nVideoStreamMode: {2}",
                  IsVideoStreamEnabled, StreamFrameRate, StreamMode);
}

}  // namespace corvane
