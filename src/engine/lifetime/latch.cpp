#include "engine/lifetime/latch.h"

#include "engine/log/engine_log.h"

namespace corvane {

void Latch::Set() {
    if (isSet.exchange(true)) return;
    const auto self = shared_from_this();
    // One at a time, because a callback may release the registrations of later ones.
    while (!callbacks.empty()) RunGuarded(callbacks.extract(callbacks.begin()).mapped());
}

Registration Latch::OnSet(std::function<void()> callback) {
    if (isSet) {
        callback();
        return {};
    }
    callbacks.emplace(nextId, std::move(callback));
    return {weak_from_this(), nextId++};
}

Registration& Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Release();
        latch = std::move(other.latch);
        id = other.id;
    }
    return *this;
}

void Registration::Release() {
    // The callback is destroyed only after it has left the map: what it captured may hold further registrations.
    if (const auto owner = std::exchange(latch, {}).lock()) const auto released = owner->callbacks.extract(id);
}

}  // namespace corvane
