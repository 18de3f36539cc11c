// A stream with a current value, which every new subscriber gets at once. Set emits also when nothing changes.
// Hand out a const reference to let others read and listen but not set.
#pragma once

#include "engine/log/engine_log.h"
#include "engine/streams/event.h"

namespace corvane {

template <class T>
class ValueStream final : public Stream<T> {
public:
    explicit ValueStream(T initial = T()) : ValueStream(std::make_shared<State>(std::move(initial))) {}
    ValueStream(const ValueStream&) = delete;
    ValueStream& operator=(const ValueStream&) = delete;

    const T& Value() const { return state->Value; }

    void Set(T value) {
        state->Value = value;
        state->Changed.Emit(value);
    }

private:
    struct State {
        T Value;
        Event<T> Changed;
    };

    explicit ValueStream(const std::shared_ptr<State>& state)
        : Stream<T>(std::bind_front(&Replay, std::weak_ptr(state))), state(state) {}

    static Subscription Replay(const std::weak_ptr<State>& weak, Lifetime lifetime, Stream<T>::Handler handler) {
        const auto state = weak.lock();
        if (!state || lifetime.HasEnded()) return {};
        // Shared, so that the first value passes through the same filter state as the later ones.
        const auto shared = std::make_shared<decltype(handler)>(std::move(handler));
        auto subscription = state->Changed.Subscribe(lifetime, [shared](const T& value) { (*shared)(value); });
        RunGuarded([&] { (*shared)(T(state->Value)); });
        return subscription;
    }

    std::shared_ptr<State> state;
};

}  // namespace corvane
