// Base of the application's services: disposing one ends everything that it started with its Lifetime.
#pragma once

#include "engine/lifetime/lifetime.h"

namespace corvane {

// Something that is told to stop before it, or anything that it uses, is freed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class Service : public LifetimeOwner, public IDisposable {
public:
    void Dispose() final {
        if (!IsAlive()) return;
        EndLifetime();
        OnDisposed();
    }

protected:
    // Runs once, after the lifetime has ended.
    virtual void OnDisposed() {}
};

}  // namespace corvane
