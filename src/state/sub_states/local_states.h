// The sub-states that stay on the tablet. On a headset they keep their defaults.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry/pose3d.h"
#include "model/content/content_status.h"
#include "model/viewer/video_stream.h"
#include "model/viewer/viewer_records.h"
#include "state/sub_states/sub_state.h"
#include "state/velora_client_info.h"

namespace corvane {

struct ContentImportState : SubState {
    corvane::ContentImportStatus ContentImportStatus = ContentImportStatus::None;

    std::string ToString() const;
};

struct NetworkClientInfoListState : SubState {
    // Anyone on the network can send discovery requests with ids of their own making. A show has a few dozen
    // headsets; requests of new ones beyond this are not taken up until others have aged out.
    static constexpr std::size_t MaxDiscoveredClients = 128;

    std::vector<VeloraClientInfo> NetworkClientInfos;  // In the order in which they became known.

    // The first record with that id, or null. The pointer lasts until the list next grows or shrinks.
    VeloraClientInfo* GetClient(std::string_view clientId);
    const VeloraClientInfo* GetClient(std::string_view clientId) const;

    bool IsAnyStreaming() const {
        return std::ranges::any_of(NetworkClientInfos, &VeloraClientInfo::IsVideoStreamingSource);
    }
};

struct VehicleCameraState : SubState {
    std::optional<corvane::VehicleCameraSettings> VehicleCameraSettings;
    std::vector<VehicleInteriorCameraAnchorInfo> VehicleInteriorCameraAnchors;
    // Counts the times the anchor list was set, so a subscriber tells a list that was set again, even one like the
    // last, from one that only travelled along with new camera settings.
    std::uint64_t AnchorListNumber = 0;

    std::string ToString() const;
};

struct HeadsetPosesState : SubState {
    std::map<std::string, Pose3D> HeadsetPoses;  // By client id.

    std::string ToString() const;
};

struct UiState : SubState {
    ViewModus ViewMode = ViewModus::Regular;
    corvane::CameraViewMode CameraViewMode;
    bool DisplayFrameRateOverlay = false;
    bool DisplayObserverMenu = true;
    bool FullScreenVehicleViewerEnabled = false;
    bool VehicleViewIsFadedToBlack = false;
    bool DisplayInfoTextOverlay = true;
    bool ScreensaverModeEnabled = false;
    corvane::ScreensaverColorSwitchMode ScreensaverColorSwitchMode = ScreensaverColorSwitchMode::Never;
    float ScreensaverDelay = 0;  // Seconds.
    bool ScreensaverVehicleSwitchingEnabled = false;

    std::string ToString() const;
};

struct VehicleInfo {
    std::string VehicleId;
    AssetLoadingState LoadingState = AssetLoadingState::Unloaded;
};

struct VehicleInfoListState : SubState {
    std::vector<VehicleInfo> VehicleInfos;
};

struct VideoStreamState : SubState {
    bool IsVideoStreamEnabled = false;
    VideoStreamQualityState StreamFrameRate = VideoStreamQualityState::High;
    VideoStreamMode StreamMode = VideoStreamMode::VehicleOnly;

    std::string ToString() const;
};

}  // namespace corvane
