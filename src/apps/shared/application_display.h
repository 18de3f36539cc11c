// How an application is seen: through its windows, and through the simulator's command "screenshot".
#pragma once

#include <optional>
#include <stdexcept>

#include "apps/shared/application.h"
#include "platform/window/window_system.h"

namespace corvane {

// Create it before the application starts. It stops the application when it ends, since the scene may own windows.
class ApplicationDisplay final : public LifetimeOwner {
public:
    // Without a name it opens no windows, and nothing is drawn but screenshots.
    ApplicationDisplay(Application& application, const std::optional<std::string>& name);
    ~ApplicationDisplay() override;

    // Only for an application that was given a name.
    WindowSystem& Windows() {
        if (!windows) throw std::logic_error("The application opens no windows");
        return *windows;
    }

    // Runs frames until the application is to end, or its last window is closed.
    void Run();

private:
    std::shared_ptr<Texture> TakeScreenshot();

    Application& application;
    std::optional<WindowSystem> windows;
};

}  // namespace corvane
