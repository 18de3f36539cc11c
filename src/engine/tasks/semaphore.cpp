/*
 * Admits coroutines by ticket: an acquirer queues a number in the shared state and waits until
 * that number is at the front and a slot is free. The Permit takes the slot and gives it back when
 * released.
 */
#include "engine/tasks/semaphore.h"

#include <deque>

#include "engine/lifetime/scope_exit.h"
#include "engine/tasks/waits.h"

namespace corvane {

struct Semaphore::State {
    int FreeSlots = 0;
    std::uint64_t NextTicket = 0;
    std::deque<std::uint64_t> Queue;
};

Semaphore::Permit::Permit(std::shared_ptr<State> state) : state(std::move(state)) {
    --this->state->FreeSlots;
}

void Semaphore::Permit::Release() {
    // Moving the pointer out empties the permit, so a second Release adds no slot.
    if (const auto held = std::move(state)) ++held->FreeSlots;
}

Semaphore::Semaphore(int slots) : state(std::make_shared<State>(slots)) {}

Task<Semaphore::Permit> Semaphore::Acquire(CancellationToken token) {
    // AcquireFrom is static and holds its own share of the state, so a waiter can outlive the
    // semaphore.
    return AcquireFrom(state, std::move(token));
}

Task<Semaphore::Permit> Semaphore::AcquireFrom(std::shared_ptr<State> state, CancellationToken token) {
    const auto ticket = state->Queue.emplace_back(state->NextTicket++);
    // Runs on cancellation and abandonment too, so a waiter that gives up does not block the
    // tickets behind it.
    const ScopeExit leaveQueue([&] { std::erase(state->Queue, ticket); });
    co_await WaitUntil([&] { return state->FreeSlots > 0 && state->Queue.front() == ticket; }, token);
    co_return Permit(state);
}

}  // namespace corvane
