// Updates of a simulated headset. Any file named VERSION-update.zip that is not empty is a firmware; an installer
// replaces the device's package folder. A reboot and an installation both restart the program.
#pragma once

#include "platform/device/simulator/headset/headset_part.h"

namespace corvane {

class SimulatedUpdates final : public ISystemUpdates, public HeadsetPart {
public:
    // A copy, and each phase of a firmware installation, takes this many steps.
    static constexpr int StepCount = 10;
    static constexpr Seconds CopyStepTime{0.3};
    static constexpr Seconds InstallationStepTime{0.1};

    using HeadsetPart::HeadsetPart;

    int FileCopy(const std::string& source, const std::string& destination, FileCopyCallback callback) override;
    int OfflineSystemUpdate(const OffLineSystemUpdateConfig& config, SystemUpdateCallback callback) override;
    void Reboot(ResultCallback callback) override;
    void InstallPackageSilently(const std::filesystem::path& package, ResultCallback callback) override;

private:
    Task<> Copy(std::filesystem::path source, std::filesystem::path target, FileCopyCallback callback);
    // 0 while the file is there to be read.
    int CheckSource(const std::filesystem::path& source) const;
    Task<> InstallFirmware(std::filesystem::path file, SystemUpdateCallback callback);
    Task<> InstallPackage(std::filesystem::path package, ResultCallback callback);
};

}  // namespace corvane
