// One run of either application: its device, its settings, the engine and the start-up scene.
#pragma once

#include <functional>

#include "core/services/service_initializer_base.h"
#include "engine/engine.h"
#include "model/settings/application_settings.h"
#include "platform/device/simulator/simulated_device.h"

namespace corvane {

class Application final {
public:
    // Fills the inactive top of the start-up scene, and returns the composition root, which must come first in it.
    using SceneBuilder = std::function<ServiceInitializerBase&(SceneObject& top, Application& application)>;

    // Throws if the device or a settings file is not as it should be.
    explicit Application(const std::filesystem::path& deviceFolder);
    ~Application();

    SimulatedDevice& Device() { return device; }
    ApplicationSettings& Settings() { return settings; }
    corvane::Engine& Engine() { return engine; }
    // For servers: the device's own address, or else every interface of the machine.
    std::string ListenAddress() { return device.Network().FixedAddress().value_or("0.0.0.0"); }

    // Builds the scene and creates the services; throws if one of them cannot be. No frame has run afterwards.
    void Start(const SceneBuilder& buildScene);
    // For the frame loop to ask between two frames. While the application is paused it does not return, so that no
    // frame runs, as on a real device.
    bool AwaitNextFrame();
    // Announces the quit, then destroys the scene and disposes the services.
    void Stop();

    // Runs frames until the application is to end, and stops it: the loop without a window.
    void Run();

    // Whether the device wants the program started again, now that this run is over.
    bool IsRestartDue();

    // Ends whichever application runs. Safe in a signal handler.
    static void RequestTermination();

private:
    bool IsQuitRequested();

    SimulatedDevice device;
    ApplicationSettings settings;
    corvane::Engine engine;
    Subscription firstFrame;
    bool isStarted = false;
};

}  // namespace corvane
