/*
 * Fills the service locator on creation and empties it on destruction. Only accepted registrations
 * are recorded, so teardown skips types that were already taken. Created services stay allocated
 * until the destructor runs.
 */
#include "core/services/service_initializer_base.h"

#include "engine/log/engine_log.h"

namespace corvane {

// A vector's own destructor promises no order, so the loop frees the last first.
ServiceInitializerBase::~ServiceInitializerBase() {
    while (!ownedServices.empty()) ownedServices.pop_back();
}

void ServiceInitializerBase::ThrowIfIncomplete() const {
    if (failure) std::rethrow_exception(failure);
}

void ServiceInitializerBase::OnCreated() {
    for (const ServiceLocator::Entry& settings : assetServices) Register(settings);
    for (const PickableComponent& pickable : componentServices) {
        if (Component* component = pickable.Resolve()) {
            // Registers the runtime type with the most derived address, because the locator casts
            // the erased pointer straight back to that type.
            Register({typeid(*component), dynamic_cast<void*>(component), dynamic_cast<IDisposable*>(component)});
        }
    }
    try {
        RegisterCustomServices();
    } catch (...) {
        failure = std::current_exception();
        throw;
    }
}

void ServiceInitializerBase::OnDestroyed() {
    // One service's failure to stop must not leave the others running.
    for (const std::type_index type : std::exchange(registeredTypes, {})) {
        RunGuarded([&] { ServiceLocator::Unregister(type); });
    }
    for (IDisposable* disposable : std::exchange(registeredDisposables, {})) {
        RunGuarded([&] { disposable->Dispose(); });
    }
}

void ServiceInitializerBase::Register(const ServiceLocator::Entry& entry) {
    if (!ServiceLocator::Register(entry)) return;
    registeredTypes.push_back(entry.Type);
    // Unregister disposes it from now on; left in this list, it would be disposed twice.
    std::erase(registeredDisposables, entry.Disposable);
}

}  // namespace corvane
