// The progress of a headset's updates, of its application and of its firmware.
#pragma once

#include <string>
#include <tuple>

#include "engine/text/enum_names.h"

namespace corvane {

// Describes two separate updates: the application's, by a status alone, and the firmware's, by a
// status with a percentage that applies in only some of its phases.
enum class UpdateStatus { None, DownloadingApk, ExportingApk, InstallingApk, Completed, Failed };
CORVANE_ENUM_NAMES(UpdateStatus, None, DownloadingApk, ExportingApk, InstallingApk, Completed, Failed)

enum class FirmwareUpdateStatus {
    None,
    // ToLocalizedKey tests the range from Starting to Done, so None has to stay before Starting,
    // and Done has to stay last for every phase between to keep its text.
    Starting,
    Preparing,
    Extracting,
    Verifying,
    Finalizing,
    WaitingForReboot,
    Rebooting,
    Failed,
    FileNotFound,
    UpToDate,
    Done
};
CORVANE_ENUM_NAMES(FirmwareUpdateStatus, None, Starting, Preparing, Extracting, Verifying, Finalizing, WaitingForReboot,
                   Rebooting, Failed, FileNotFound, UpToDate, Done)

struct FirmwareUpdateState {
    FirmwareUpdateStatus UpdateStatus = FirmwareUpdateStatus::None;
    float Progress = 0;  // Percent.

    bool HasProgress() const {
        using enum FirmwareUpdateStatus;
        // Judged by the phase alone: Extracting at 0 percent has progress, Finalizing has none.
        return UpdateStatus == Preparing || UpdateStatus == Extracting || UpdateStatus == Verifying;
    }

    static auto Fields(auto& self) { return std::tie(self.UpdateStatus, self.Progress); }
    bool operator==(const FirmwareUpdateState&) const = default;
    std::string ToString() const;
};

}  // namespace corvane
