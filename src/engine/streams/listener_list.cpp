/*
 * Keeps listeners in a shared vector that a walk holds on to. Add and DropInactive put a new
 * vector in its place during a walk, so the one being walked never changes.
 */
#include "engine/streams/listener_list.h"

#include <algorithm>

#include "engine/log/engine_log.h"

namespace corvane {

Subscription ListenerList::Add(std::shared_ptr<Listener> listener) {
    // Tidying before the list would grow keeps an event that never fires from collecting dead listeners.
    if (listeners.use_count() > 1 || listeners->size() == listeners->capacity()) DropInactive();
    return Subscription(listeners->emplace_back(std::move(listener)));
}

void ListenerList::ForEach(const std::function<void(Listener&)>& visit) {
    const auto snapshot = listeners;
    bool sawInactive = false;
    for (const auto& listener : *snapshot) {
        if (listener->IsActive()) RunGuarded([&] { visit(*listener); });
        // Asked again after the visit, since a listener may have ended its own subscription.
        sawInactive = sawInactive || !listener->IsActive();
    }
    if (sawInactive) DropInactive();
}

void ListenerList::DisposeAll() {
    for (const auto& listener : *listeners) listener->IsDisposed = true;
    DropInactive();
}

void ListenerList::DropInactive() {
    auto active = std::make_shared<List>();
    // Double room spaces out the tidying: with 3 active listeners, at least 3 more fit before Add
    // tidies again.
    active->reserve(2 * std::ranges::count_if(*listeners, &Listener::IsActive));
    std::ranges::copy_if(*listeners, std::back_inserter(*active), &Listener::IsActive);
    listeners.swap(active);
}

}  // namespace corvane
