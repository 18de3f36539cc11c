// The frame loop and all that runs on it. One exists at a time; its end destroys the scene, ends its lifetime and
// waits for the workers.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/streams/event.h"
#include "engine/tasks/mailbox.h"
#include "engine/time/clock.h"

namespace corvane {

class ComponentRegistry;
class Scene;
class TweenRunner;
class WorkerPool;
struct RenderSettings;

// The steps of a frame, in order. Listeners of a step run after the engine's own work in it.
enum class FramePhase {
    Input,       // Devices and the network are polled.
    Tasks,       // What workers posted, then timers and waiting coroutines.
    Update,      // New components start; all components update.
    Tweens,      //
    EndOfFrame,  // Components' late updates.
    Publish,     // The store publishes. Every component has started by now.
    Flush,       // What was sent goes out.
    Draw,        //
};

struct FrameInfo {
    std::uint64_t Count = 0;
    Seconds Time{0};
    Seconds Delta{0};
};

class Engine final : public LifetimeOwner {
public:
    static constexpr Seconds FramePeriod{1.0 / 60};
    static constexpr Seconds MaxDeltaTime{1.0 / 3};

    Engine();
    ~Engine() override;

    static bool Exists();
    static Engine& Current();

    // Logs what a step throws, and goes on.
    void RunFrame();
    // Runs frames at their proper rate on this thread: the loop of an application without a window.
    void RunUntil(const std::function<bool()>& isOver);

    const Event<>& On(FramePhase phase) const { return phases[static_cast<std::size_t>(phase)]; }
    const FrameInfo& Frame() const { return frame; }

    corvane::Scene& Scene() { return *scene; }
    ComponentRegistry& ComponentTypes() { return *componentTypes; }
    corvane::RenderSettings& RenderSettings() { return *renderSettings; }
    const corvane::Mailbox& Mailbox() const { return mailbox; }
    WorkerPool& Workers() { return *workers; }
    TweenRunner& RunningTweens() { return *tweens; }

private:
    void AdvanceClock();
    void Raise(FramePhase phase) { phases[static_cast<std::size_t>(phase)].Emit(); }

    FrameInfo frame;
    Seconds lastFrameStart = Clock::RealTime();
    bool isInFrame = false;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Draw) + 1> phases;
    corvane::Mailbox mailbox;
    std::unique_ptr<WorkerPool> workers;
    std::unique_ptr<TweenRunner> tweens;
    std::unique_ptr<ComponentRegistry> componentTypes;
    std::unique_ptr<corvane::RenderSettings> renderSettings;
    std::unique_ptr<corvane::Scene> scene;
};

}  // namespace corvane
