/*
 * Drives a coroutine's frame and tells its consumer how it ended. Await parks the coroutine behind
 * another state, whose Finish calls back into Resume. FinishCoroutine ends a normal run, while
 * Stop ends it early with OperationCancelled.
 */
#include "engine/tasks/task_state.h"

#include "engine/engine.h"
#include "engine/log/engine_log.h"

namespace corvane {
namespace {

void LogUnlessCancelled(const std::exception_ptr& error) {
    RunGuarded([&] {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const OperationCancelled&) {  // NOLINT(bugprone-empty-catch): giving up on request is no failure
        }
    });
}

}  // namespace

void TaskState::EndWith(const Lifetime& lifetime) {
    if (!isDone) registrations.push_back(lifetime.OnEnd([this] { Stop(); }));
}

void TaskState::CancelWith(const CancellationToken& token) {
    registrations.push_back(token.OnCancel([this] {
        SetError(std::make_exception_ptr(OperationCancelled()));
        Finish();
    }));
}

void TaskState::Forget(const Lifetime& lifetime, std::shared_ptr<void> keep) {
    if (isDone) return LogUnlessCancelled(error);
    keptForFrame = std::move(keep);
    OnDone([weak = weak_from_this()] {
        if (const auto self = weak.lock()) LogUnlessCancelled(self->error);
    });
    EndWith(lifetime);
}

void TaskState::Abandon() {
    // Cleared first, so that Stop posts nothing to a consumer that has let go.
    continuation = nullptr;
    Stop();
}

void TaskState::Finish() {
    // The continuation may drop the last other reference to this state.
    const auto self = shared_from_this();
    isDone = true;
    registrations.clear();
    if (const auto next = std::exchange(continuation, nullptr)) next();
}

void TaskState::Stop() {
    if (isDone) return;
    // Left for Await to act on, since a frame must not be destroyed while its code is on the
    // stack.
    isStopRequested = true;
    if (isRunning) return;  // It is stopped at its next co_await.

    const auto self = shared_from_this();
    isDone = true;
    error = std::make_exception_ptr(OperationCancelled());
    registrations.clear();
    DestroyFrame();
    if (continuation && Engine::Exists()) Engine::Current().Mailbox().Post([self] { self->Finish(); });
}

void TaskState::Attach(std::coroutine_handle<> coroutine) {
    frame = coroutine;
    isRunning = true;
}

bool TaskState::Await(TaskState& awaited) {
    // A stop requested during the run takes effect here. With isRunning cleared, Stop destroys the
    // frame, and returning true keeps the caller from going on in it.
    if (isStopRequested) {
        isRunning = false;
        Stop();
        return true;
    }
    if (awaited.IsDone()) return false;
    isRunning = false;
    awaited.OnDone([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->Resume();
    });
    return true;
}

void TaskState::FinishCoroutine() {
    const auto self = shared_from_this();
    // The coroutine's locals are gone before the consumer goes on. isRunning is still true here,
    // so a Stop from one of their destructors only sets the flag.
    DestroyFrame();
    isRunning = false;
    Finish();
}

void TaskState::Resume() {
    if (!frame) return;
    isRunning = true;
    frame.resume();
}

void TaskState::DestroyFrame() {
    // The handle is cleared before the destruction, so a nested call finds no frame. What was kept
    // for the frame goes after it, because the destructors of its locals may still use it.
    if (const auto coroutine = std::exchange(frame, nullptr)) coroutine.destroy();
    keptForFrame.reset();
}

}  // namespace corvane
