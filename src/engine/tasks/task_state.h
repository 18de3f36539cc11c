// What a Task shares with the coroutine or CompletionSource that produces its outcome. Use those, not this.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/tasks/cancellation.h"

namespace corvane {

class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    bool IsDone() const { return isDone; }
    const std::exception_ptr& Error() const { return error; }

    // The consumer's side.
    void OnDone(std::function<void()> next) { continuation = std::move(next); }
    void EndWith(const Lifetime& lifetime);
    void CancelWith(const CancellationToken& token);
    void Forget(const Lifetime& lifetime, std::shared_ptr<void> keep);
    void Abandon();

    // The producer's side. Finish resumes the consumer at once; Stop does so, as cancelled, in a later step, because
    // it is called while an owner is being torn down.
    void SetError(std::exception_ptr failure) { error = std::move(failure); }
    void Finish();
    void Stop();

    // The coroutine's side. Await tells whether the coroutine is suspended; it may by then have been destroyed.
    void Attach(std::coroutine_handle<> coroutine);
    bool Await(TaskState& awaited);
    void FinishCoroutine();

private:
    void Resume();
    void DestroyFrame();

    std::coroutine_handle<> frame;
    std::shared_ptr<void> keptForFrame;
    bool isRunning = false;
    bool isStopRequested = false;
    bool isDone = false;
    std::exception_ptr error;
    std::function<void()> continuation;
    std::vector<Registration> registrations;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskStateOf final : TaskState {
    std::optional<TaskValue<T>> Value;
};

}  // namespace corvane
