// Reports the headset's firmware version and, on the operator's command, brings it to the target version: it copies the
// update from a USB stick, has the system install it, and reboots. The next start tells that it is done.
#pragma once

#include <filesystem>

#include "engine/lifetime/service.h"
#include "engine/streams/value_stream.h"
#include "engine/tasks/task.h"
#include "state/network/client_contracts.h"

namespace corvane {

class HeadsetFirmwareUpdater final : public Service {
public:
    // Before the first reading of the version, before the copy and the installation, and before the reboot.
    static constexpr Seconds StepDelay{5};
    static constexpr Seconds ResetUpdateStatusDelay{3};

    HeadsetFirmwareUpdater(const INetworkClient& networkClient, INetworkClientSender& sender);

    const ValueStream<corvane::FirmwareUpdateState>& FirmwareUpdateState() const { return state; }

    static std::string UpdateFileName();
    static std::filesystem::path LocalFirmwareUpdateFilePath();

private:
    void ReadVersion();
    void SendVersion();
    void SendState();
    bool IsConnected() const;
    void Publish(FirmwareUpdateStatus status, float progress = 0);
    void PublishOutcome(FirmwareUpdateStatus status);
    Task<> ResetLater(bool waitsForConnection);

    void OnStartFirmwareUpdate();
    Task<> RunUpdate();
    // False if there is no file to copy.
    Task<bool> Prepare();
    Task<int> CopyFromStick();
    Task<> Install();
    Task<> Reboot();

    const INetworkClient& networkClient;
    INetworkClientSender& sender;
    ValueStream<corvane::FirmwareUpdateState> state;
    std::string currentFirmwareVersion;
    bool isUpdating = false;
    Task<> pendingReset;
};

}  // namespace corvane
