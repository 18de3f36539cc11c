// What a headset asks of its system once the enterprise service is bound, in this order, ending in joining a network.
#pragma once

#include <string>
#include <vector>

namespace corvane {

inline std::vector<std::string> PolicyCalls(const std::string& network) {
    return {
        "SetVideoSeeThrough true",
        "SwitchSystemFunction SFS_WIRELESS_USB_ADB S_ON",
        "SwitchSystemFunction SFS_SYSTEM_AUTO_UPDATE S_OFF",
        "SwitchSystemFunction SFS_SYSTEM_UPDATE S_OFF",
        "SwitchSystemFunction SFS_SYSTEM_UPDATE_APP S_OFF",
        "SwitchSystemFunction SFS_SYSTEM_UPDATE_OTA S_OFF",
        "HideGlobalDialog SmallStatus",
        "HideGlobalDialog Tips",
        "HideGlobalDialog BigStatus",
        "HideGlobalDialog Message",
        "PropertySetHomeKey LONG_PRESS_HMD VALUE_HOME_DISABLE",
        "SetVolumeNum 15",
        "GetSwitchSystemFunctionStatus SFS_SIX_DOF_SWITCH",
        "SwitchSystemFunction SFS_SECURITY_ZONE_PERMANENTLY S_OFF",
        "SwitchSystemFunction SFS_GESTURE_RECOGNITION S_OFF",
        "SetScreenRecordShotRatio 1",
        "CastSetOption OPTION_BITRATE_LEVEL OPTION_VALUE_BITRATE_LOW",
        "CastSetOption OPTION_RESOLUTION_LEVEL OPTION_VALUE_RESOLUTION_MIDDLE",
        "CastInit",
        "SetIPD 63.5",
        "SwitchSystemFunction SFS_WIFI_DISABLE S_OFF",
        "GetConfiguredWifi",
        "ConfigWifi " + network,
        "ConnectWifi true " + network,
    };
}

}  // namespace corvane
