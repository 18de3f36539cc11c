/*
 * Collects actions from any thread under a mutex and hands them over in one batch. Deliver runs
 * the batch and Close discards it.
 */
#include "engine/tasks/mailbox.h"

#include <mutex>
#include <vector>

#include "engine/log/engine_log.h"

namespace corvane {

struct Mailbox::Queue {
    std::mutex Mutex;
    std::vector<std::function<void()>> Actions;
    bool IsClosed = false;

    auto Take(bool close) {
        const std::scoped_lock lock(Mutex);
        // Deliver passes false, so it must not follow Close, or posts would be accepted again.
        IsClosed = close;
        return std::exchange(Actions, {});
    }
};

Mailbox::Mailbox() : queue(std::make_shared<Queue>()) {}

void Mailbox::Post(std::function<void()> action) const {
    const std::scoped_lock lock(queue->Mutex);
    if (!queue->IsClosed) queue->Actions.push_back(std::move(action));
}

void Mailbox::Post(Lifetime lifetime, std::function<void()> action) const {
    Post([lifetime = std::move(lifetime), action = std::move(action)] {
        if (!lifetime.HasEnded()) action();
    });
}

void Mailbox::Deliver() {
    // The lock is released before anything runs, so an action may post another, which waits for
    // the next delivery.
    for (const auto& action : queue->Take(false)) RunGuarded(action);
}

void Mailbox::Close() {
    queue->Take(true);
}

}  // namespace corvane
