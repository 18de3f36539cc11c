// Every key under which the applications keep a preference. The texts are on users' devices: never rename one.
#pragma once

#include <string_view>

#include "core/preferences/preference_key.h"

namespace corvane::PreferenceKeyConstants {

inline constexpr char Application[] = "Application";
inline constexpr char Content[] = "Content";

// IsGlobal is left out here and in the keys below, so they all address the local file.
inline const PreferenceKey AppIsServer{Application, "IsServer"};
inline const PreferenceKey AssetSyncVersion{Application, "AssetSyncVersion"};

inline const PreferenceKey ImportedContentVersion{Content, "ImportedContentVersion"};
inline const PreferenceKey ImportedBundledContentId{Content, "ImportedBundledContentId"};
// SetString turns line breaks into blanks, so a list kept in this one entry needs another
// separator.
inline const PreferenceKey ImportedContentIds{Content, "ImportedContentIds"};
inline const PreferenceKey ImportedContentTimestamps{Content, "ImportedContentTimestamps"};

// Search a preference file for the texts, not the constant: this is "ScaleReferenceResolution" in
// section "UI".
inline const PreferenceKey UIScale{"UI", "ScaleReferenceResolution"};

inline const PreferenceKey ScreensaverDelay{"Screensaver", "Delay"};
// If kept through SetEnum, the entry holds a member's name, which GetEnum matches in exact case.
// Renaming the member would make stored values fall back to the default.
inline const PreferenceKey ScreensaverColorSwitchMode{"Screensaver", "ColorSwitchMode"};
inline const PreferenceKey ScreensaverVehicleSwitchingEnabled{"Screensaver", "VehicleSwitchingEnabled"};

inline const PreferenceKey EnvironmentIlluminationType{"Environment", "IlluminationType"};
inline const PreferenceKey SkyboxExposure{"Environment", "SkyboxExposure"};
inline const PreferenceKey SkyboxColorTemperature{"Environment", "SkyboxColorTemperature"};
inline const PreferenceKey ActiveSkyboxId{"Environment", "ActiveSkyboxId"};
inline const PreferenceKey ActiveGroundId{"Environment", "ActiveGroundId"};
inline const PreferenceKey ActiveVirtualDisplayId{"Environment", "ActiveVirtualDisplayId"};
inline const PreferenceKey VirtualDisplayAngle{"Environment", "VirtualDisplayAngle"};
inline const PreferenceKey VirtualDisplayDistance{"Environment", "VirtualDisplayDistance"};
inline const PreferenceKey VirtualDisplaySizeRatio{"Environment", "VirtualDisplaySizeRatio"};

inline const PreferenceKey Localization{"Localization", "Locale"};

// Through the vector calls this becomes the entries "OriginPositionX", "OriginPositionY" and
// "OriginPositionZ"; none has the bare name.
inline const PreferenceKey VehiclePosition{"Vehicle", "OriginPosition"};
// The Y belongs to the entry name itself. A vector or rotation stored under "OriginRotation" in
// this section would use the same entry for its Y component.
inline const PreferenceKey VehicleRotation{"Vehicle", "OriginRotationY"};
inline const PreferenceKey VehicleScale{"Vehicle", "Scale"};
inline const PreferenceKey VehicleSpawnAnimationType{"Vehicle", "SpawnAnimationType"};
inline const PreferenceKey VehicleInfoBoxesEnabled{"Vehicle", "InfoBoxesEnabled"};
inline const PreferenceKey HeadsetTriggerVisualizationEnabled{"Vehicle", "HeadsetTriggerVisualizationEnabled"};
inline const PreferenceKey TabletTriggerVisualizationEnabled{"Vehicle", "TabletTriggerVisualizationEnabled"};
inline const PreferenceKey TabletInfoCanvasType{"Vehicle", "TabletInfoCanvasType"};

inline const PreferenceKey AutoConnectClientIds{"Network", "AutoConnectClientIds"};
inline const PreferenceKey AutoConnectClientIps{"Network", "AutoConnectClientIps"};

inline const PreferenceKey HeadsetGesturesEnabled{"Headset", "GesturesEnabled"};
inline const PreferenceKey HeadsetHandTrackingEnabled{"Headset", "HandTrackingEnabled"};
inline const PreferenceKey HeadsetTrackingMode{"Headset", "TrackingMode"};
inline const PreferenceKey HeadsetMeshingEnabled{"Headset", "MeshingEnabled"};
inline const PreferenceKey HeadsetMeshingMode{"Headset", "MeshingMode"};
inline const PreferenceKey HeadsetLastAppVersion{"Headset", "LastAppVersion"};
inline const PreferenceKey HeadsetLastFirmwareVersion{"Headset", "LastFirmwareVersion"};

inline const PreferenceKey ActiveBackgroundMusicId{"Audio", "ActiveBackgroundMusicId"};

inline const PreferenceKey TelemetryAccessToken{"Telemetry", "AccessToken"};
inline const PreferenceKey TelemetryDeviceId{"Telemetry", "DeviceId"};
// SetDateTime writes date text, which only the GetDateTime with a default reads back; the one
// without expects a count of ticks.
inline const PreferenceKey LastSessionTelemetryUpdateDateTime{"Telemetry", "SessionTelemetryLastDateTime"};

// Volumes share the section "Audio" with ActiveBackgroundMusicId, so a group of that name would
// share its entry. An empty group name makes a key that the store refuses with an exception.
inline PreferenceKey AudioVolume(std::string_view groupName) {
    return {"Audio", std::string(groupName)};
}

// The separate section keeps this apart from the volume: group "Music" gives "AudioMuted.Music"
// here and "Audio.Music" there.
inline PreferenceKey AudioMuted(std::string_view groupName) {
    return {"AudioMuted", std::string(groupName)};
}

}  // namespace corvane::PreferenceKeyConstants
