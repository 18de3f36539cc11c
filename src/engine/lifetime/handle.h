// A weak reference to a scene object, a component or any other LifetimeOwner. It reads as empty once its target has
// been destroyed, so test it again after every co_await; using an empty handle throws.
#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>

#include "engine/lifetime/lifetime.h"

namespace corvane {

template <class T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : target(&target), lifetime(target.Lifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) {
        if (target) *this = Handle(*target);
    }

    T* Get() const { return lifetime && !lifetime->HasEnded() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("The handle is empty, or its target has been destroyed");
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::optional<Lifetime> lifetime;
};

}  // namespace corvane
