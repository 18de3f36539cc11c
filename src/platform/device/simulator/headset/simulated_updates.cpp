#include "platform/device/simulator/headset/simulated_updates.h"

#include <fcntl.h>

#include <cstdio>
#include <fstream>

#include "engine/io/files.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "platform/bundles/installer.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

constexpr int FailureResult = 1;
constexpr std::string_view FirmwareSuffix = "-update.zip";

// Opens the source anew, so that a stick which was pulled meanwhile is missed.
bool CopyShare(const fs::path& source, const fs::path& target, int step) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(source, error);
    if (error) return false;
    const auto boundary = [size](int at) {
        return static_cast<std::streamoff>(size * at / SimulatedUpdates::StepCount);
    };

    std::string share(static_cast<size_t>(boundary(step + 1) - boundary(step)), '\0');
    std::ifstream input(source, std::ios::binary);
    if (!input.seekg(boundary(step)).read(share.data(), std::ssize(share))) return false;
    std::ofstream output(target, std::ios::binary | (step == 0 ? std::ios::trunc : std::ios::app));
    return (output << share).flush().good();
}

}  // namespace

int SimulatedUpdates::FileCopy(const std::string& source, const std::string& destination, FileCopyCallback callback) {
    if (const auto error = Record("FileCopy", {{"source", source}, {"destination", destination}})) return *error;
    if (!source.starts_with(UsbScheme)) return FailureResult;
    const auto from = ResolveInside(device.Folders().Usb, source.substr(UsbScheme.size()));
    const auto to = ResolveInside(device.Folders().Download.parent_path(), destination);
    if (!from || !to) return FailureResult;
    Copy(*from, *to, std::move(callback)).Forget(Lifetime());
    return 0;
}

Task<> SimulatedUpdates::Copy(fs::path source, fs::path target, FileCopyCallback callback) {
    co_await NextFrame();
    if (const int result = CheckSource(source)) co_return callback.OnFinish(result);
    callback.OnStart();
    for (int step = 0; step < StepCount; ++step) {
        co_await Delay(CopyStepTime);
        if (!co_await RunOnWorker([=] { return CopyShare(source, target, step); })) {
            const int result = CheckSource(source);
            co_return callback.OnFinish(result != 0 ? result : FailureResult);
        }
        callback.OnProgress((step + 1.0) / StepCount);
    }
    callback.OnFinish(0);
}

int SimulatedUpdates::CheckSource(const fs::path& source) const {
    if (!fs::is_directory(device.Folders().Usb)) return FileCopyCallback::UsbNotConnectedResult;
    return fs::is_regular_file(source) ? 0 : FileCopyCallback::FileNotFoundResult;
}

int SimulatedUpdates::OfflineSystemUpdate(const OffLineSystemUpdateConfig& config, SystemUpdateCallback callback) {
    const auto error = Record("OfflineSystemUpdate", {{"otaFilePath", config.OtaFilePath},
                                                      {"autoReboot", config.AutoReboot},
                                                      {"showProgress", config.ShowProgress}});
    if (error) return *error;
    if (!fs::is_regular_file(config.OtaFilePath)) return FailureResult;
    InstallFirmware(config.OtaFilePath, std::move(callback)).Forget(Lifetime());
    return 0;
}

Task<> SimulatedUpdates::InstallFirmware(fs::path file, SystemUpdateCallback callback) {
    const std::string name = file.filename();
    const bool isFirmware = name.ends_with(FirmwareSuffix) && !fs::is_empty(file);
    for (const int phase :
         {SystemUpdateCallback::DownloadingUpdateStatusCode, SystemUpdateCallback::VerifyingUpdateStatusCode}) {
        for (int step = 1; step <= StepCount; ++step) {
            co_await Delay(InstallationStepTime);
            callback.OnStatus(phase, static_cast<float>(step) / StepCount);
        }
    }
    if (const auto error = Record("VerifyFirmware"); error || !isFirmware) {
        co_return callback.OnError(error.value_or(FailureResult), "The file is not a valid firmware");
    }
    callback.OnStatus(SystemUpdateCallback::FinalizingUpdateStatusCode, 0);
    co_await Delay(InstallationStepTime * StepCount);
    memory.PendingFirmwareVersion = name.substr(0, name.size() - FirmwareSuffix.size());
    memory.Save();
    callback.OnStatus(SystemUpdateCallback::NeedRebootStatusCode, 0);
}

void SimulatedUpdates::Reboot(ResultCallback callback) {
    const auto error = Record("Reboot");
    Answer(std::move(callback), error.value_or(0));
    if (error) return;
    if (!memory.PendingFirmwareVersion.empty())
        memory.FirmwareVersion = std::exchange(memory.PendingFirmwareVersion, "");
    memory.Save();
    Timers::NextFrame(Lifetime(), [this] { device.Application().Restart(); });
}

void SimulatedUpdates::InstallPackageSilently(const fs::path& package, ResultCallback callback) {
    if (const auto error = Record("InstallPackageSilently", {{"path", package}}))
        return Answer(std::move(callback), *error);
    InstallPackage(package, std::move(callback)).Forget(Lifetime());
}

Task<> SimulatedUpdates::InstallPackage(fs::path package, ResultCallback callback) {
    const fs::path installed = device.Folders().Package;
    const fs::path staged = fs::path(installed) += ".staged";
    int result = 0;
    try {
        co_await RunOnWorker([=] {
            fs::remove_all(staged);
            Installer::Extract(package, staged);
        });
        // In one step, so that the device has a whole package whenever it loses power.
        fs::create_directories(installed);
        if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, installed.c_str(), RENAME_EXCHANGE) != 0) {
            ThrowFileError("Cannot replace", installed);
        }
        device.Application().Restart();
    } catch (const std::runtime_error&) {
        result = FailureResult;
    }
    std::error_code ignored;
    fs::remove_all(staged, ignored);
    callback(result);
}

}  // namespace corvane
