// Turns a callback into something to await. Copies share one outcome, and the first outcome wins. Those who wait
// resume before Complete, Fail or Cancel returns; if the last copy goes without an outcome, they are cancelled.
// It belongs to the frame loop: other threads go through the Mailbox.
#pragma once

#include "engine/tasks/task.h"

namespace corvane {

template <class T = void>
class CompletionSource final {
public:
    // Any number may wait, if the value can be copied. A cancelled token ends only this wait.
    Task<T> GetTask(const CancellationToken& token = {}) const {
        const auto waiter = std::make_shared<TaskStateOf<T>>();
        if (shared->IsDone) {
            shared->Deliver(*waiter);
        } else {
            std::erase_if(shared->Waiters, [](const auto& earlier) { return earlier->IsDone(); });
            shared->Waiters.push_back(waiter);
            waiter->CancelWith(token);
        }
        return Task<T>(waiter);
    }

    bool IsDone() const { return shared->IsDone; }

    void Complete() const
        requires std::is_void_v<T>
    {
        Complete(std::monostate());
    }
    void Complete(TaskValue<T> value) const {
        if (IsDone()) return;
        shared->Value.emplace(std::move(value));
        Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (IsDone()) return;
        shared->Error = std::move(error);
        Finish();
    }
    void Cancel() const { Fail(std::make_exception_ptr(OperationCancelled())); }

private:
    struct Shared {
        bool IsDone = false;
        std::optional<TaskValue<T>> Value;
        std::exception_ptr Error;
        std::vector<std::shared_ptr<TaskStateOf<T>>> Waiters;

        ~Shared() {
            for (const auto& waiter : Waiters) waiter->Stop();
        }

        void Deliver(TaskStateOf<T>& waiter) {
            // A finished outcome holds either a value or an error.
            if (!Value) {
                waiter.SetError(Error);
            } else if constexpr (std::is_copy_constructible_v<TaskValue<T>>) {
                waiter.Value.emplace(*Value);
            } else {
                waiter.Value.emplace(std::move(*Value));
            }
            waiter.Finish();
        }
    };

    void Finish() const {
        const auto outlivesThis = shared;
        outlivesThis->IsDone = true;
        for (const auto& waiter : std::exchange(outlivesThis->Waiters, {})) {
            if (!waiter->IsDone()) outlivesThis->Deliver(*waiter);
        }
    }

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace corvane
