// One headset in the headsets view: how it is doing, and what the operator can do with it. An item stays with its
// headset when the list changes, and with it what has been announced about that headset.
#pragma once

#include "engine/time/seconds.h"
#include "state/velora_client_info.h"
#include "ui/controls/battery_display.h"
#include "ui/controls/toggle.h"
#include "ui/localization/localized_text_reference.h"
#include "views/headsets/headset_buttons.h"

namespace corvane {

class HeadsetItem final : public Control {
public:
    static constexpr Seconds ControlDeviceInfoTextDuration{10};
    static constexpr int FirmwareUpdateMinimumBatteryLevel = 20;  // Percent.
    static constexpr std::string_view VersionFormat = "Version {0}";
    static constexpr float OfflineCanvasGroupAlpha = 0.4f;
    static constexpr float OnlineCanvasGroupAlpha = 1;
    static constexpr float ConnectionStatusBackgroundAlpha = 0.04f;

    // The headset's id is also the item's name.
    explicit HeadsetItem(const VeloraClientInfo& client);

    const std::string& ClientId() const { return Name(); }

    // Call it with every record of this headset.
    void Initialize(const VeloraClientInfo& client, const std::string& qualifiedControlAppVersion);

private:
    struct CalibrationStatus {
        std::string Key;
        corvane::Color Color;
    };

    void ShowBadge(const VeloraClientInfo& client);
    void ShowStatusLine();
    void OfferFirmwareUpdate(const VeloraClientInfo& client);
    void AnnounceDownload(const VeloraClientInfo& client);
    void OnCalibrationPhase(CalibrationPhase phase);
    void SetStreaming(bool isOn);

    std::optional<VeloraClientInfo> clientInfo;
    bool isClientVersionMismatch = false;
    bool hasToastedDownloadStarted = false;
    bool hasToastedDownloadDone = false;
    CalibrationPhase previousCalibrationPhase;
    std::optional<CalibrationStatus> calibrationStatus;  // While it is shown.
    Subscription calibrationStatusEnd;

    Label headsetNameText{this, "headsetNameText"};
    LocalizedTextReference connectionStatusText{this, "connectionStatusText"};
    Property<Color> connectionStatusBackground{this, "connectionStatusBackground"};
    LocalizedTextReference headsetStatusText{this, "headsetStatusText"};
    BatteryDisplay batteryDisplay{this, "batteryDisplay"};
    HeadsetAutoConnectButton autoConnectButton;
    CalibrationGroup calibrationGroup;
    Toggle videoStreamToggle{this, "videoStreamToggle"};
    Button updateFirmwareButton{this, "updateFirmwareButton"};
};

}  // namespace corvane
