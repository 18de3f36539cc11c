// The outcome of a coroutine on the frame loop.
#pragma once

#include <type_traits>

#include "engine/tasks/task_state.h"

namespace corvane {

// A coroutine starts when it is called. It is abandoned, and nothing of it runs again but the destructors of its
// locals, when its Task is dropped, or when the LifetimeOwner it is a member of ends; the same goes for a Lifetime or
// a LifetimeOwner& among its parameters. Whoever awaits it then gets OperationCancelled.
// Take all other parameters by value, and start a lambda with captures only through StartTask.
template <class T = void>
class [[nodiscard]] Task final {
public:
    class promise_type;

    Task() = default;
    explicit Task(std::shared_ptr<TaskStateOf<T>> state) : state(std::move(state)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task other) noexcept {
        state.swap(other.state);
        return *this;
    }
    ~Task() {
        if (state) state->Abandon();
    }

    // An empty task counts as done.
    bool IsDone() const { return !state || state->IsDone(); }

    // Takes the value of a task that is done, or throws its error.
    T Result() {
        if (!state || !state->IsDone()) throw std::logic_error("The task has no result");
        if (state->Error()) std::rethrow_exception(state->Error());
        if constexpr (!std::is_void_v<T>) {
            auto& value = state->Value;
            if (!value) throw std::logic_error("The task has no result");
            return std::move(*value);
        }
    }

    // Lets it run unattended until it is done or the lifetime ends. A failure is logged; a cancellation is not.
    // What it is given to keep lives exactly as long as the coroutine does.
    void Forget(const Lifetime& lifetime, std::shared_ptr<void> keep = {}) && {
        if (const auto released = std::move(state)) released->Forget(lifetime, std::move(keep));
    }

    auto operator co_await() { return Awaiter{*this}; }

private:
    struct Awaiter {
        Task& Awaited;

        bool await_ready() const { return !Awaited.state; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> waiting) {
            return waiting.promise().State->Await(*Awaited.state);
        }
        T await_resume() { return Awaited.Result(); }
    };

    std::shared_ptr<TaskStateOf<T>> state;
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskStateOf<T>> State = std::make_shared<TaskStateOf<T>>();

    void return_value(T value) { State->Value.emplace(std::move(value)); }
};

template <>
struct TaskPromiseBase<void> {
    std::shared_ptr<TaskStateOf<void>> State = std::make_shared<TaskStateOf<void>>();

    void return_void() {}
};

template <class T>
class Task<T>::promise_type final : public TaskPromiseBase<T> {
public:
    // The compiler passes the coroutine's object and parameters.
    template <class... Arguments>
    explicit promise_type(Arguments&... arguments) {
        this->State->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
        (EndWithIfOwner(arguments), ...);
    }

    Task get_return_object() { return Task(this->State); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return FinalAwaiter(); }
    void unhandled_exception() { this->State->SetError(std::current_exception()); }

private:
    struct FinalAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
            self.promise().State->FinishCoroutine();
        }
    };

    template <class Argument>
    void EndWithIfOwner(Argument& argument) {
        if constexpr (std::is_convertible_v<Argument*, const LifetimeOwner*>) {
            this->State->EndWith(static_cast<const LifetimeOwner&>(argument).Lifetime());
        } else if constexpr (std::is_same_v<std::remove_const_t<Argument>, Lifetime>) {
            this->State->EndWith(argument);
        }
    }
};

// Runs a coroutine lambda unattended, keeping its captures for as long as it runs.
template <class Coroutine>
void StartTask(const Lifetime& lifetime, Coroutine coroutine) {
    if (lifetime.HasEnded()) return;
    // Not the local of an outer coroutine: that would go at once if the lambda itself ended the lifetime.
    const auto kept = std::make_shared<Coroutine>(std::move(coroutine));
    (*kept)().Forget(lifetime, kept);
}

}  // namespace corvane
