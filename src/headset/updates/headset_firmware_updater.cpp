#include "headset/updates/headset_firmware_updater.h"

#include <cmath>

#include "core/context/corvane_application_context.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "core/utilities/observable_utils.h"
#include "engine/io/atomic_file.h"
#include "engine/lifetime/while_alive.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "headset/system_log.h"
#include "headset/updates/update_errors.h"
#include "headset/vendor/pico_api_bridge.h"
#include "net/client/connection_status_of.h"
#include "net/wire/wire_format.h"
#include "platform/device/device.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using enum FirmwareUpdateStatus;

constexpr std::string_view TargetVersion = CorvaneApplicationContext::HeadsetFirmwareVersion;

// Halves go to the even neighbour.
float ToPercent(double fraction) {
    return std::nearbyint(static_cast<float>(fraction) * 100.f);
}

std::optional<FirmwareUpdateState> StateOfInstallation(int code, float fraction) {
    switch (code) {
        case SystemUpdateCallback::DownloadingUpdateStatusCode: return {{Extracting, ToPercent(fraction)}};
        case SystemUpdateCallback::VerifyingUpdateStatusCode: return {{Verifying, ToPercent(fraction)}};
        case SystemUpdateCallback::FinalizingUpdateStatusCode: return {{Finalizing}};
        case SystemUpdateCallback::NeedRebootStatusCode: return {{WaitingForReboot}};
        default: return std::nullopt;
    }
}

// Exists while the update file may be only a part of itself, so that even a copy cut short by a flat battery is known.
fs::path UnfinishedCopyMarker() {
    return Device::Current().Folders().Persistent / "firmware-copy.unfinished";
}

bool DeleteUpdateFile(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) SystemLog::Error("Failed to delete update file.\nError: {0}", error.message());
    return !error;
}

void DiscardUnfinishedCopy() {
    if (fs::exists(UnfinishedCopyMarker()) && DeleteUpdateFile(HeadsetFirmwareUpdater::LocalFirmwareUpdateFilePath())) {
        fs::remove(UnfinishedCopyMarker());
    }
}

}  // namespace

HeadsetFirmwareUpdater::HeadsetFirmwareUpdater(const INetworkClient& networkClient, INetworkClientSender& sender)
    : networkClient(networkClient), sender(sender) {
    DiscardUnfinishedCopy();
    ObservableUtils::Delay(Lifetime(), StepDelay, [this] { ReadVersion(); });
    ConnectionStatusOf(networkClient).Subscribe(Lifetime(), [this](ConnectionStatus status) {
        if (status != ConnectionStatus::Connected) return;
        SendVersion();
        SendState();
    });
    networkClient.OnStartFirmwareUpdateReceived().Subscribe(Lifetime(), [this] { OnStartFirmwareUpdate(); });
}

std::string HeadsetFirmwareUpdater::UpdateFileName() {
    return Format("{0}-update.zip", TargetVersion);
}

fs::path HeadsetFirmwareUpdater::LocalFirmwareUpdateFilePath() {
    return Device::Current().Folders().Download / UpdateFileName();
}

void HeadsetFirmwareUpdater::ReadVersion() {
    currentFirmwareVersion = PicoApiBridge::GetFirmwareVersion();
    SystemLog::Info("Current firmware version: {0}", currentFirmwareVersion);
    if (currentFirmwareVersion.empty()) return;

    const PreferenceKey& lastVersion = PreferenceKeyConstants::HeadsetLastFirmwareVersion;
    if (Tessel::GetString(lastVersion, currentFirmwareVersion) != currentFirmwareVersion) {
        SystemLog::Info("Successfully updated firmware version to: {0}", currentFirmwareVersion);
        Tessel::SetString(lastVersion, currentFirmwareVersion);
        PublishOutcome(Done);
    }
    SendVersion();
}

void HeadsetFirmwareUpdater::SendVersion() {
    if (!IsConnected() || currentFirmwareVersion.empty()) return;
    std::string version = currentFirmwareVersion;
    WireFormat::FitText(version);
    sender.SendMessageToServer(
        FirmwareVersionMsg{.ClientId = CorvaneApplicationContext::DeviceId(), .Version = version});
}

void HeadsetFirmwareUpdater::SendState() {
    sender.SendMessageToServer(
        FirmwareUpdateStateMsg{.ClientId = CorvaneApplicationContext::DeviceId(), .State = state.Value()});
}

bool HeadsetFirmwareUpdater::IsConnected() const {
    return networkClient.ClientState().ConnectionState == ConnectionStatus::Connected;
}

void HeadsetFirmwareUpdater::Publish(FirmwareUpdateStatus status, float progress) {
    const corvane::FirmwareUpdateState newState{status, progress};
    SystemLog::Info("Firmware update status changed to: {0}.", newState);
    state.Set(newState);
    SendState();
}

void HeadsetFirmwareUpdater::PublishOutcome(FirmwareUpdateStatus status) {
    Publish(status);
    isUpdating = false;
    // Done comes after a restart, and must last until the operator can have seen it.
    pendingReset = ResetLater(/*waitsForConnection=*/status == Done);
}

Task<> HeadsetFirmwareUpdater::ResetLater(bool waitsForConnection) {
    if (waitsForConnection) co_await WaitUntil([this] { return IsConnected(); });
    co_await Delay(ResetUpdateStatusDelay);
    Publish(None);
}

void HeadsetFirmwareUpdater::OnStartFirmwareUpdate() {
    if (currentFirmwareVersion.empty() || isUpdating) return;
    if (currentFirmwareVersion == TargetVersion) {
        SystemLog::Info("Current firmware version equals target firmware version. No need to update.");
        return PublishOutcome(UpToDate);
    }
    isUpdating = true;
    pendingReset = {};
    SystemLog::Info("Starting firmware update. Current firmware version: {0} | Target firmware version: {1}",
                    currentFirmwareVersion, TargetVersion);
    Publish(Starting);
    RunUpdate().Forget(Lifetime());
}

Task<> HeadsetFirmwareUpdater::RunUpdate() {
    try {
        const bool isFileAtHand = fs::exists(LocalFirmwareUpdateFilePath()) && !fs::exists(UnfinishedCopyMarker());
        if (!isFileAtHand && !co_await Prepare()) co_return PublishOutcome(FileNotFound);
        co_await Install();
        co_await Reboot();
    } catch (const std::exception& error) {
        SystemLog::Error("{0}", DescribeUpdateError("Firmware update error occurred.", error));
        PublishOutcome(Failed);
    }
}

Task<bool> HeadsetFirmwareUpdater::Prepare() {
    co_await Delay(StepDelay);
    WriteFileAtomically(UnfinishedCopyMarker(), "");
    const int result = co_await CopyFromStick();
    if (result != 0) {
        DiscardUnfinishedCopy();
        SystemLog::Info("Firmware update file not found. Result: {0}", result);
        co_return false;
    }
    fs::remove(UnfinishedCopyMarker());
    SystemLog::Info("Successfully copied the firmware update file to internal storage.");
    Publish(Extracting);
    co_return true;
}

// Gives 0 for a whole copy, or the result that says why there was nothing to copy.
Task<int> HeadsetFirmwareUpdater::CopyFromStick() {
    const LifetimeSource copying;
    const CompletionSource<int> finished;
    const auto onStart = [this] {
        SystemLog::Info("Starting to copy the firmware update file to internal storage.");
        Publish(Preparing);
    };
    const auto onProgress = [this](double fraction) { Publish(Preparing, ToPercent(fraction)); };
    const int refusal = PicoApiBridge::CopyFile(Format("{0}{1}", ISystemUpdates::UsbScheme, UpdateFileName()),
                                                "Download/" + UpdateFileName(),
                                                {.OnStart = WhileAlive(copying.Get(), onStart),
                                                 .OnProgress = WhileAlive(copying.Get(), onProgress),
                                                 .OnFinish = [finished](int result) { finished.Complete(result); }});
    if (refusal > 0) co_return refusal;

    const int result = co_await finished.GetTask();
    const bool isFileMissing =
        result == FileCopyCallback::UsbNotConnectedResult || result == FileCopyCallback::FileNotFoundResult;
    if (result == 0 || (isFileMissing && state.Value().UpdateStatus != Preparing)) co_return result;

    DiscardUnfinishedCopy();
    throw HeadsetExportFirmwareUpdateException(Format(isFileMissing
                                                          ? "Firmware update copying interrupted. Result: {0}"
                                                          : "Failed to export firmware update file. Result: {0}",
                                                      result));
}

Task<> HeadsetFirmwareUpdater::Install() {
    SystemLog::Info("Starting firmware update installation");
    co_await Delay(StepDelay);
    Publish(Extracting);

    const LifetimeSource installing;
    const CompletionSource<> installed;
    const auto onStatus = [this, installed](int code, float fraction) {
        const auto reported = StateOfInstallation(code, fraction);
        if (!reported) return;
        Publish(reported->UpdateStatus, reported->Progress);
        if (reported->UpdateStatus == WaitingForReboot) installed.Complete();
    };
    const auto onError = [installed](int code, const std::string& message) {
        if (code == 0) return;
        installed.Fail(std::make_exception_ptr(HeadsetFirmwareUpdateException(
            Format("Failed to update headset firmware. Error code: {0} | Error message: {1}", code, message))));
    };
    const int result = PicoApiBridge::InstallFirmwareUpdate(
        LocalFirmwareUpdateFilePath(), {.OnStatus = WhileAlive(installing.Get(), onStatus), .OnError = onError});
    if (result != 0) {
        throw HeadsetInstallFirmwareUpdateException(Format("Failed to update headset firmware. Result: {0}", result));
    }
    co_await installed.GetTask();
    // The tablet gets to see WaitingForReboot.
    co_await NextFrame();
}

Task<> HeadsetFirmwareUpdater::Reboot() {
    Publish(Rebooting);
    Tessel::SetString(PreferenceKeyConstants::HeadsetLastFirmwareVersion, currentFirmwareVersion);
    co_await RunOnWorker([file = LocalFirmwareUpdateFilePath()] { DeleteUpdateFile(file); });
    co_await Delay(StepDelay);

    // A headset that goes down may never answer.
    const CompletionSource<int> answer;
    PicoApiBridge::Reboot([answer](int result) { answer.Complete(result); });
    const int result = co_await answer.GetTask();
    if (result > 0) throw HeadsetRebootException(Format("Failed to reboot device. Result: {0}", result));
}

}  // namespace corvane
