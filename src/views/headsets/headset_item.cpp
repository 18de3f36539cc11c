/*
 * Keeps one headset's row in step with two sources: the records passed to Initialize and the
 * calibration messages that the constructor subscribes to. Both end in ShowStatusLine, which picks
 * the most pressing thing to say from the last record and the current calibration status. The row
 * also remembers what it has announced, so that repeated records do not repeat the download
 * toasts. The operator's actions leave as state requests and network messages.
 */
#include "views/headsets/headset_item.h"

#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "model/localization/localization_keys.h"
#include "model/vehicle/vehicle_constants.h"
#include "state/i_action_map.h"
#include "state/network/server_contracts.h"

namespace corvane {
namespace {

using namespace StatusColorConstants;

// A headset that has all its content passes through Downloading without getting this far.
constexpr float DownloadStartedProgress = 0.01f;

IToasts& Toasts() {
    return ServiceLocator::Get<IToasts>();
}

bool IsConnected(const VeloraClientInfo& client) {
    return client.ConnectionStatus == ConnectionStatus::Connected;
}

// Relies on the order of UpdateStatus: every value from DownloadingApk to InstallingApk counts as
// an update in progress. A new value must be placed with that in mind.
bool IsUpdating(const VeloraClientInfo& client) {
    using enum UpdateStatus;
    return client.UpdateStatus >= DownloadingApk && client.UpdateStatus <= InstallingApk;
}

// Likewise depends on the enum's order, from Starting to Rebooting inclusive.
bool IsUpdatingFirmware(const VeloraClientInfo& client) {
    using enum FirmwareUpdateStatus;
    return client.FirmwareUpdateState.UpdateStatus >= Starting && client.FirmwareUpdateState.UpdateStatus <= Rebooting;
}

// An empty version means that the firmware is not known yet, and nothing is offered. Otherwise any
// difference counts, whether the headset's version is older or newer.
bool IsFirmwareUpdatePossible(const VeloraClientInfo& client) {
    const bool hasOtherFirmware =
        !client.FirmwareVersion.empty() && client.FirmwareVersion != CorvaneApplicationContext::HeadsetFirmwareVersion;
    return hasOtherFirmware && IsConnected(client) && !IsUpdatingFirmware(client) &&
           client.AssetSyncStatus == AssetSyncStatus::Done;
}

// The order of the checks sets the priority. A mismatch comes first, but not during an update. A
// flagged and connected headset reads Connected even if it is not discovering, while a connected
// one without the flag reads Available as long as it is online.
std::string_view BadgeName(const VeloraClientInfo& client, bool isVersionMismatch) {
    const bool isOnline = client.IsActivelyDiscovering;
    if (isVersionMismatch && isOnline && !IsUpdating(client)) return "VersionMismatch";
    if (client.IsFlaggedForAutoConnect && IsConnected(client)) return "Connected";
    if (!isOnline) return "Offline";
    return client.IsFlaggedForAutoConnect ? "Disconnected" : "Available";
}

Color ColorOf(CalibrationPhase phase) {
    switch (phase) {
        case CalibrationPhase::ManualRequired: return Yellow;
        case CalibrationPhase::Success: return Green;
        case CalibrationPhase::Failure: return Red;
        default: return Grey;
    }
}

// The show's origin is now the new anchor, so the old placement means nothing any more.
void ResetVehicleOrigin() {
    auto& actionMap = ServiceLocator::Get<IActionMap>();
    actionMap.RequestSetVehicleOriginPosition(VehicleConstants::DefaultVehicleOriginPosition);
    actionMap.RequestSetVehicleOriginRotationY(VehicleConstants::DefaultVehicleOriginPRotationY);
}

}  // namespace

// Starting from the record's phase keeps a calibration that was over before the item existed from
// being announced as new.
HeadsetItem::HeadsetItem(const VeloraClientInfo& client)
    : Control(nullptr, client.ClientId),
      previousCalibrationPhase(client.CalibrationPhase),
      autoConnectButton(this, "autoConnectButton", client.ClientId),
      calibrationGroup(this, "calibrationGroup", client.ClientId) {
    videoStreamToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) { SetStreaming(isOn); });
    updateFirmwareButton.OnClick.Subscribe(Lifetime(), [this] {
        ServiceLocator::Get<INetworkServerSender>().SendMessageToClient(ClientId(), StartFirmwareUpdate{});
    });
    ServiceLocator::Get<INetworkServerMessageReceiver>().OnClientCalibrationStateMsgReceived().Subscribe(
        Lifetime(), [this](const ClientMessages::ClientCalibrationStateMsg& message) {
            // Messages of all headsets arrive here, so those of others must be dropped.
            if (message.ClientId == ClientId()) OnCalibrationPhase(message.CalibrationPhase);
        });
}

void HeadsetItem::Initialize(const VeloraClientInfo& client, const std::string& qualifiedControlAppVersion) {
    const bool isConnected = IsConnected(client);
    // Also without a change: the toggle flips when tapped, whether or not the request comes to anything.
    videoStreamToggle.SetIsOnSilently(isConnected && client.IsVideoStreamingSource);
    if (clientInfo == client) return;
    // The record and the mismatch flag are stored before the drawing below, because ShowBadge and
    // ShowStatusLine read them from the members.
    clientInfo = client;
    // A headset that has not reported its version is not treated as a mismatch, which would
    // disable its controls.
    isClientVersionMismatch = !client.ClientVersion.empty() && client.ClientVersion != qualifiedControlAppVersion;

    SetAlpha(client.IsActivelyDiscovering ? OnlineCanvasGroupAlpha : OfflineCanvasGroupAlpha);
    headsetNameText.SetText(client.DisplayName());
    headsetStatusText.SetActive(isConnected || client.IsActivelyDiscovering);
    // The level comes in percent and is passed on as a fraction, so 57 becomes 0.57. Without a
    // connection -1 is passed in place of a level.
    batteryDisplay.UpdateBatteryDisplay(isConnected ? client.BatteryLevel / 100.0f : -1, client.IsBatteryCharging);
    autoConnectButton.SetVisuallyActive(client.IsFlaggedForAutoConnect);
    calibrationGroup.SetInteractable(isConnected && !isClientVersionMismatch);
    videoStreamToggle.SetInteractable(isConnected && !isClientVersionMismatch);

    ShowBadge(client);
    ShowStatusLine();
    AnnounceDownload(client);
    OfferFirmwareUpdate(client);
}

void HeadsetItem::ShowBadge(const VeloraClientInfo& client) {
    // The colour follows simpler rules than the name. A flagged, connected headset with the wrong
    // version that is updating reads Connected, yet in yellow, as long as it is online.
    const Color color = isClientVersionMismatch && client.IsActivelyDiscovering ? Yellow
                        : IsConnected(client)                                   ? Green
                                                                                : White;
    connectionStatusText.SetLocalizationKey(
        Format("Settings/Tabs/General/Headsets/ConnectionStatus/{0}", BadgeName(client, isClientVersionMismatch)));
    connectionStatusText.SetColor(color);
    connectionStatusBackground.Set(color.WithAlpha(ConnectionStatusBackgroundAlpha));
}

void HeadsetItem::ShowStatusLine() {
    // A calibration message can arrive before the first record, and then there is nothing to draw
    // from. The status is kept and shows once Initialize runs.
    if (!clientInfo) return;
    const auto& client = *clientInfo;
    const auto showProgress = [this](std::string key, float percent) {
        headsetStatusText.SetLocalizationKeyWithFormatting(std::move(key), Format("{0:N0}", percent));
    };

    Color color = White;
    // From most to least pressing: firmware, app update, content download, calibration, and the
    // plain version when nothing else is going on. A calibration status hidden by a download can
    // still appear afterwards if its time has not run out.
    if (IsUpdatingFirmware(client)) {
        const auto& firmware = client.FirmwareUpdateState;
        showProgress(FirmwareUpdateStatusExtensions::ToLocalizedKey(firmware.UpdateStatus), firmware.Progress);
    } else if (IsUpdating(client)) {
        headsetStatusText.SetLocalizationKey(UpdateStatusExtensions::ToLocalizedState(client.UpdateStatus));
    } else if (client.AssetSyncStatus == AssetSyncStatus::Downloading) {
        // Asset progress is a fraction, so 0.42 is shown as 42. Firmware progress above is passed
        // on unscaled.
        showProgress("Settings/Tabs/General/Headsets/AssetSync/Downloading", client.AssetSyncProgress * 100);
    } else if (calibrationStatus) {
        headsetStatusText.SetLocalizationKey(calibrationStatus->Key);
        color = calibrationStatus->Color;
    } else {
        headsetStatusText.SetLocalizationKey("");
        // The version is plain text and not a localization key, so client version 2.1 reads as
        // Version 2.1.
        headsetStatusText.OverrideText(Format(VersionFormat, client.ClientVersion));
        color = isClientVersionMismatch ? Yellow : Grey;
    }
    headsetStatusText.SetColor(color);
}

// A level of 50 shows the button, 15 hides it and warns the operator, and a negative level, which
// means none was reported, hides it without a warning.
void HeadsetItem::OfferFirmwareUpdate(const VeloraClientInfo& client) {
    const bool isPossible = IsFirmwareUpdatePossible(client);
    const bool isCharged = client.BatteryLevel >= FirmwareUpdateMinimumBatteryLevel;
    const bool isBatteryReported = client.BatteryLevel >= 0;
    updateFirmwareButton.SetActive(isPossible && isCharged);
    if (isPossible && isBatteryReported && !isCharged) {
        Toasts().ShowToastLocalized(ToastType::Warning, "HeadsetFirmwareUpdateStatus/BatteryLow");
    }
}

// Takes a download through its stages: progress 0.02 announces the start, Done at 1 announces the
// end, and a later Downloading at 0 clears both flags, so that the next download is announced
// again.
void HeadsetItem::AnnounceDownload(const VeloraClientInfo& client) {
    const bool isDownloading = client.AssetSyncStatus == AssetSyncStatus::Downloading;
    if (!hasToastedDownloadStarted && isDownloading && client.AssetSyncProgress > DownloadStartedProgress) {
        hasToastedDownloadStarted = true;
        Toasts().ShowToastLocalized(ToastType::Info, "Toasts/Headset/AssetDownloadStarted", client.DisplayNumberText());
    }
    if (!hasToastedDownloadDone && client.AssetSyncStatus == AssetSyncStatus::Done && client.AssetSyncProgress >= 1) {
        hasToastedDownloadDone = true;
        Toasts().ShowToastLocalized(ToastType::Success, "Toasts/Headset/AssetDownloadDone", client.DisplayNumberText());
    }
    // Requires the end to have been announced, so a download that falls back to zero before
    // finishing does not announce its start twice.
    if (hasToastedDownloadDone && isDownloading && client.AssetSyncProgress < DownloadStartedProgress) {
        hasToastedDownloadStarted = hasToastedDownloadDone = false;
    }
}

void HeadsetItem::OnCalibrationPhase(CalibrationPhase phase) {
    using enum CalibrationPhase;
    // Stores the new phase and compares the old one in a single step. A repeated message stops
    // here, so it neither toasts again nor restarts the timer.
    if (std::exchange(previousCalibrationPhase, phase) == phase) return;

    const auto key = CalibrationPhaseExtensions::ToLocalizedStateControlDevice(phase);
    if (phase == Recenter) ResetVehicleOrigin();
    if (phase == Success) Toasts().ShowToastLocalized(ToastType::Success, key);
    if (phase == ManualRequired || phase == Failure) Toasts().ShowToastLocalized(ToastType::Warning, key);

    // The timer of the previous phase has to go first, or it would clear the new status too early.
    calibrationStatusEnd.Dispose();
    calibrationStatus = phase == None ? std::nullopt : std::optional(CalibrationStatus{key, ColorOf(phase)});
    // A call for the operator stays until it is answered.
    if (calibrationStatus && phase != ManualRequired) {
        // Success, for example, stands for 10 seconds, and then the line returns to whatever
        // ShowStatusLine finds next.
        calibrationStatusEnd = Timers::After(Lifetime(), ControlDeviceInfoTextDuration, [this] {
            calibrationStatus.reset();
            ShowStatusLine();
        });
    }
    ShowStatusLine();
}

// The state records which headset should stream, and the message tells the headset to start or
// stop. Initialize sets the toggle silently, so a record coming in does not lead back here.
void HeadsetItem::SetStreaming(bool isOn) {
    ServiceLocator::Get<IActionMap>().RequestSetClientVideoStreamingFlag(ClientId(), isOn);
    ServiceLocator::Get<INetworkServerSender>().SendMessageToClient(
        ClientId(), HeadsetCastControlMsg{.CastControlCmd = isOn ? CastControlCmd::Start : CastControlCmd::Stop});
}

}  // namespace corvane
