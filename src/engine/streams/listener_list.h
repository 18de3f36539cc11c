// The listeners of an Event, whatever its arguments. Listeners may come and go, and the event itself may be
// destroyed, while they are being called.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/streams/subscription.h"

namespace corvane {

class ListenerList final {
public:
    using Listener = Subscription::State;

    Subscription Add(std::shared_ptr<Listener> listener);

    // Visits, in order, those that were there at the start and are still active at their turn. Logs what one throws.
    void ForEach(const std::function<void(Listener&)>& visit);

    void DisposeAll();

private:
    using List = std::vector<std::shared_ptr<Listener>>;

    void DropInactive();

    // Replaced rather than changed while someone walks it.
    std::shared_ptr<List> listeners = std::make_shared<List>();
};

}  // namespace corvane
