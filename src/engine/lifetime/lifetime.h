// The span during which an owner wants its subscriptions, timers, tweens and coroutines to run.
// Cheap to copy; a worker thread may poll HasEnded.
#pragma once

#include "engine/lifetime/latch.h"

namespace corvane {

class Lifetime final {
public:
    bool HasEnded() const { return !latch || latch->IsSet(); }
    [[nodiscard]] Registration OnEnd(std::function<void()> callback) const { return latch->OnSet(std::move(callback)); }

    bool operator==(const Lifetime&) const = default;

private:
    friend class LifetimeSource;

    explicit Lifetime(std::shared_ptr<Latch> latch) : latch(std::move(latch)) {}

    std::shared_ptr<Latch> latch;
};

// Controls a lifetime, which ends at the latest when the source is destroyed.
class LifetimeSource final {
public:
    LifetimeSource() = default;
    LifetimeSource(const LifetimeSource&) = delete;
    LifetimeSource& operator=(const LifetimeSource&) = delete;
    ~LifetimeSource() { End(); }

    Lifetime Get() const { return Lifetime(latch); }
    bool HasEnded() const { return latch->IsSet(); }
    void End() { latch->Set(); }

    // Ends the current lifetime and begins the next: for work of which each run replaces the one before.
    Lifetime Restart() {
        std::exchange(latch, std::make_shared<Latch>())->Set();
        return Get();
    }

    // The same, but the new lifetime also ends with the given one.
    Lifetime RestartWithin(const Lifetime& outer) {
        auto lifetime = Restart();
        outerEnd = outer.OnEnd([inner = lifetime.latch] { inner->Set(); });
        return lifetime;
    }

private:
    std::shared_ptr<Latch> latch = std::make_shared<Latch>();
    Registration outerEnd;
};

// Base of everything that owns subscriptions, timers, tweens or coroutines. Its member coroutines end with it by
// themselves. It can be the target of tweens and be referred to by a Handle.
class LifetimeOwner {
public:
    virtual ~LifetimeOwner() = default;

    corvane::Lifetime Lifetime() const { return lifetimeSource.Get(); }
    bool IsAlive() const { return !lifetimeSource.HasEnded(); }

protected:
    LifetimeOwner() = default;

    // This base is destroyed after the members of the derived class. A class whose waiting coroutines touch those
    // members on their way out (through a ScopeExit, say) calls this first in its destructor.
    void EndLifetime() { lifetimeSource.End(); }

private:
    LifetimeSource lifetimeSource;
};

}  // namespace corvane
