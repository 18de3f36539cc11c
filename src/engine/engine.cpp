/*
 * Builds the subsystems, steps them through each frame in a fixed order and takes them down again.
 * A frame advances the clock first, then alternates the engine's own work with raising the phases
 * that listeners subscribe to. A static pointer makes the engine reachable from the end of its
 * member initialisation to the end of its destructor.
 */
#include "engine/engine.h"

#include <algorithm>
#include <thread>

#include "engine/graphics/graphics_components.h"
#include "engine/graphics/render_settings.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/tasks/worker_pool.h"
#include "engine/tweens/tween_runner.h"

namespace corvane {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine()
    : workers(std::make_unique<WorkerPool>()),
      tweens(std::make_unique<TweenRunner>()),
      componentTypes(std::make_unique<ComponentRegistry>()),
      renderSettings(std::make_unique<corvane::RenderSettings>()),
      scene(std::make_unique<corvane::Scene>()) {
    if (current) throw std::logic_error("There is an engine already");
    // The members are built before this line, so their constructors cannot use Engine::Current();
    // the registration below can.
    current = this;
    RegisterGraphicsComponents(*componentTypes);
}

Engine::~Engine() {
    // The scene is cleared while tweens, workers and mailbox still exist. The mailbox closes only
    // after the workers have finished, and current is reset last, so Engine::Current() works
    // throughout the teardown.
    scene->Clear();
    EndLifetime();
    tweens->Clear();
    workers->Finish();
    mailbox.Close();
    scene->FreeDestroyed();
    current = nullptr;
}

bool Engine::Exists() {
    return current != nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("There is no engine");
    return *current;
}

void Engine::RunFrame() {
    // A nested event loop may fire the frame timer again.
    if (std::exchange(isInFrame, true)) return;
    const ScopeExit leave([this] { isInFrame = false; });

    AdvanceClock();
    Raise(FramePhase::Input);
    mailbox.Deliver();
    Raise(FramePhase::Tasks);
    scene->StartNewComponents();
    scene->Update();
    Raise(FramePhase::Update);
    tweens->Advance(frame.Delta);
    Raise(FramePhase::Tweens);
    scene->LateUpdate();
    Raise(FramePhase::EndOfFrame);
    scene->StartNewComponents();
    Raise(FramePhase::Publish);
    Raise(FramePhase::Flush);
    scene->StartNewComponents();  // What a subscriber has just created must not be drawn unprepared.
    Raise(FramePhase::Draw);
    scene->FreeDestroyed();
}

void Engine::RunUntil(const std::function<bool()>& isOver) {
    using std::chrono::steady_clock;
    auto due = steady_clock::now();
    while (!isOver()) {
        RunFrame();
        // After a late frame the schedule restarts from now, so missed frames are dropped instead
        // of being run in a burst.
        due = std::max(due + std::chrono::round<steady_clock::duration>(FramePeriod), steady_clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::AdvanceClock() {
    const auto now = Clock::RealTime();
    // After a pause of 2 seconds Delta is only 1/3, and Time, being the sum of the deltas, falls
    // behind real time by the rest.
    frame.Delta = std::clamp(now - std::exchange(lastFrameStart, now), Seconds(0), MaxDeltaTime);
    frame.Time += frame.Delta;
    ++frame.Count;
}

}  // namespace corvane
