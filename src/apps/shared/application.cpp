#include "apps/shared/application.h"

#include <malloc.h>

#include <atomic>
#include <thread>

#include "core/context/corvane_application_context.h"
#include "core/logging/application_log_collector.h"
#include "engine/scene/scene.h"
#include "presentation/presentation_components.h"

namespace corvane {
namespace {

std::atomic<bool> isTerminationRequested = false;

// The allocator gives a thread that allocates while the others hold theirs an arena of its own, up to eight for each
// core, and never returns one. Transfers, decoders and servers start threads all the time, so in a long show new
// arenas kept appearing, each holding some 12 MiB that trimming could not hand back: it looked like a leak of a few
// MiB a minute. Workers share one arena instead; the frame loop keeps the main one.
void ShareOneArenaAmongWorkers() {
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

Application::Application(const std::filesystem::path& deviceFolder)
    : device(deviceFolder), settings(LoadApplicationSettings(device.Folders().Package)) {
    ShareOneArenaAmongWorkers();
    ApplicationLogCollector::Attach();
    RegisterPresentationComponents(engine.ComponentTypes());
    // A test process runs one application after another.
    CorvaneApplicationContext::SetServerFlag(false);
    CorvaneApplicationContext::SetAssetHostUri(CorvaneApplicationContext::DefaultAssetHostUri());
}

Application::~Application() {
    Stop();
}

void Application::Start(const SceneBuilder& buildScene) {
    SceneObject& top = engine.Scene().Root().CreateChild("Startup", Activity::Inactive);
    const ServiceInitializerBase& root = buildScene(top, *this);
    top.SetActive(true);
    root.ThrowIfIncomplete();
    isStarted = true;

    // Every component has started by then, so none misses the first notification, and no command comes too early.
    firstFrame = engine.On(FramePhase::Update).Subscribe(engine.Lifetime(), [this] {
        firstFrame.Dispose();
        device.Application().AnnounceStart();
        engine.On(FramePhase::Input).Subscribe(engine.Lifetime(), [this] { device.Poll(); });
    });
}

bool Application::AwaitNextFrame() {
    while (device.Application().IsPaused() && !IsQuitRequested()) {
        std::this_thread::sleep_for(corvane::Engine::FramePeriod);
        device.Poll();
    }
    return !IsQuitRequested();
}

void Application::Stop() {
    if (std::exchange(isStarted, false)) device.Application().Quitting.Emit();
    // Last made, first destroyed: the services outlast everything that uses them.
    const SceneObject& root = engine.Scene().Root();
    while (!root.Children().empty()) root.Children().back()->Destroy();
}

void Application::Run() {
    engine.RunUntil([this] { return !AwaitNextFrame(); });
    Stop();
}

bool Application::IsRestartDue() {
    return device.Application().IsRestartRequested() && !isTerminationRequested;
}

void Application::RequestTermination() {
    isTerminationRequested = true;
}

bool Application::IsQuitRequested() {
    return isTerminationRequested || device.Application().IsQuitRequested();
}

}  // namespace corvane
