// The system's side of the application's life: it starts, pauses and ends it.
#pragma once

#include "platform/device/device.h"

namespace corvane {

class SimulatedApplicationHost final : public IApplicationHost {
public:
    explicit SimulatedApplicationHost(std::string packageVersionName);

    const std::string& ProductName() const override { return productName; }
    const std::string& PackageVersionName() const override { return packageVersionName; }
    void Quit() override { isQuitRequested = true; }

    // Quits, and has the program start again: after a reboot or an installation.
    void Restart() { isQuitRequested = isRestartRequested = true; }

    bool IsRestartRequested() const { return isRestartRequested; }
    bool IsQuitRequested() const { return isQuitRequested; }
    bool IsPaused() const { return isPaused; }

    // The notifications that the system sends once the start-up scene exists.
    void AnnounceStart();
    void SetPaused(bool paused);
    void SetFocused(bool focused);

private:
    std::string productName = "Corvane";
    std::string packageVersionName;
    bool isPaused = false;
    bool isFocused = false;
    bool isQuitRequested = false;
    bool isRestartRequested = false;
};

}  // namespace corvane
