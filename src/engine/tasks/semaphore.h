// Lets a limited number of coroutines into a section, in the order they asked.
#pragma once

#include "engine/tasks/task.h"

namespace corvane {

class Semaphore final {
    struct State;

public:
    // One slot, held until it is released or destroyed. It may outlive the semaphore.
    // The next in line goes on in the frame loop's next round of tasks, never within Release.
    class Permit final {
    public:
        explicit Permit(std::shared_ptr<State> state);
        Permit(Permit&&) noexcept = default;
        ~Permit() { Release(); }

        void Release();

    private:
        std::shared_ptr<State> state;
    };

    explicit Semaphore(int slots = 1);

    Task<Permit> Acquire(CancellationToken token = {});

private:
    static Task<Permit> AcquireFrom(std::shared_ptr<State> state, CancellationToken token);

    std::shared_ptr<State> state;
};

}  // namespace corvane
