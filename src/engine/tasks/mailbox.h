// Carries work from any thread to the frame loop. Copies share one queue and may outlive the engine; what is posted
// after its end is dropped.
#pragma once

#include <functional>
#include <memory>

#include "engine/lifetime/lifetime.h"

namespace corvane {

class Mailbox final {
public:
    Mailbox();

    void Post(std::function<void()> action) const;
    // Runs only if the lifetime has not ended by then.
    void Post(Lifetime lifetime, std::function<void()> action) const;

private:
    friend class Engine;
    struct Queue;

    void Deliver();
    void Close();

    std::shared_ptr<Queue> queue;
};

}  // namespace corvane
