// Tells its listeners, at once and in the order they subscribed, that something happened. It replays nothing.
// Hand out a const reference to let others listen but not emit.
#pragma once

#include "engine/streams/listener_list.h"
#include "engine/streams/stream.h"

namespace corvane {

template <class... Args>
class Event final {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { listeners->DisposeAll(); }

    Subscription Subscribe(Lifetime lifetime, Handler handler) const {
        return Add(*listeners, std::move(lifetime), std::move(handler));
    }

    void Emit(const Args&... args) {
        const auto outlivesThis = listeners;
        outlivesThis->ForEach([&](ListenerList::Listener& listener) { static_cast<Entry&>(listener).Call(args...); });
    }

    auto AsStream() const
        requires(sizeof...(Args) == 1)
    {
        return Stream<Args...>([list = listeners](Lifetime lifetime, Handler handler) {
            return Add(*list, std::move(lifetime), std::move(handler));
        });
    }

private:
    struct Entry : ListenerList::Listener {
        Handler Call;
    };

    static Subscription Add(ListenerList& list, Lifetime lifetime, Handler handler) {
        return list.Add(std::make_shared<Entry>(Entry{{std::move(lifetime)}, std::move(handler)}));
    }

    std::shared_ptr<ListenerList> listeners = std::make_shared<ListenerList>();
};

}  // namespace corvane
