// The service tools of the hidden tab.
#pragma once

#include "model/headset/headset_modes.h"
#include "model/viewer/video_stream.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/toggle.h"
#include "ui/localization/enum_dropdown.h"
#include "ui/tabs/view.h"

namespace corvane {

// A forward declaration is enough here, since the class holds no more than a reference to it.
class IActionMap;

class DebugView final : public View {
public:
    // IActionMap must be registered by then, because the constructor looks it up to bind
    // actionMap.
    DebugView();

    void Initialize() override;

private:
    void SetupTablet();
    void SetupPerformanceTest();
    void SetupHeadsets();
    void SetupVideoStream();
    void SetupMaintenance();

    IActionMap& actionMap;

    Toggle framerateToggle{this, "framerateToggle"};
    Toggle observerMenuToggle{this, "observerMenuToggle"};
    Button enableScreensaverButton{this, "enableScreensaverButton"};
    // Cannot be operated if Initialize finds no PerformanceTestRunner.
    Toggle runPerformanceTestToggle{this, "runPerformanceTestToggle"};

    Toggle spaceWarpToggle{this, "spaceWarpToggle"};
    Toggle meshingEnabledToggle{this, "meshingEnabledToggle"};
    // The enum dropdowns have no initializer here, because the constructor has to pass each one
    // the function that maps its values to localization keys.
    EnumDropdown<HeadsetMeshingMode> headsetMeshingModeDropdown;

    Toggle videoStreamToggle{this, "videoStreamToggle"};
    EnumDropdown<VideoStreamQualityState> streamFrameRateDropdown;
    EnumDropdown<VideoStreamMode> streamModeDropdown;
    Label deviceNameText{this, "deviceNameText"};

    Button forceClientsAssetResyncBtn{this, "forceClientsAssetResyncBtn"};
    // Its handler fetches ApplicationLogExporter at the click, so that service is not needed while
    // the view is set up.
    Button exportLogsBtn{this, "exportLogsBtn"};
    Button resetSettingsBtn{this, "resetSettingsBtn"};
    Button factoryResetBtn{this, "factoryResetBtn"};
    Button clearCachedContentBtn{this, "clearCachedContentBtn"};
    Button clearTelemetryBtn{this, "clearTelemetryBtn"};
};

}  // namespace corvane
