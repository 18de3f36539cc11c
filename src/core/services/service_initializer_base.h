// Base of an application's composition root. When it is created it registers the configured settings, then the
// configured scene components, then the role's services, which it owns. When it is destroyed it disposes them all in
// that same order; they are freed only afterwards, last first.
#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <vector>

#include "core/services/pickable_component.h"
#include "core/services/service_locator.h"

namespace corvane {

class ServiceInitializerBase : public Component {
public:
    ~ServiceInitializerBase() override;

    // The configuration, to be given before the scene is activated. Each is registered under its own type.
    template <class T>
    void AddAssetService(T& settings) {
        assetServices.push_back(ServiceLocator::Entry::Of(&settings));
    }
    template <std::derived_from<Component> T>
    T& AddComponentService(T& component) {
        AddComponentService(PickableComponent::Of(component));
        return component;
    }
    void AddComponentService(PickableComponent component) { componentServices.push_back(std::move(component)); }

    // Throws what a service's constructor threw. The services after that one do not exist.
    void ThrowIfIncomplete() const;

protected:
    virtual void RegisterCustomServices() = 0;

    void OnCreated() override;
    void OnDestroyed() override;

    // Creates a service and registers it, under its own type or as the given one.
    template <class T, class As = T, class... Arguments>
    T& Provide(Arguments&&... arguments) {
        T& service = Create<T>(std::forward<Arguments>(arguments)...);
        Register<As>(service);
        return service;
    }

    // Creates a service without registering it. If it never is, it is disposed after those that are.
    template <class T, class... Arguments>
    T& Create(Arguments&&... arguments) {
        const auto service = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        ownedServices.push_back(service);
        if constexpr (std::derived_from<T, IDisposable>) RegisterDisposable(*service);
        return *service;
    }

    template <class T>
    void Register(std::type_identity_t<T>& service) {
        Register(ServiceLocator::Entry::Of<T>(&service));
    }

    void RegisterDisposable(IDisposable& disposable) { registeredDisposables.push_back(&disposable); }

private:
    void Register(const ServiceLocator::Entry& entry);

    std::vector<ServiceLocator::Entry> assetServices;
    std::vector<PickableComponent> componentServices;
    std::deque<std::type_index> registeredTypes;
    std::vector<IDisposable*> registeredDisposables;
    std::vector<std::shared_ptr<void>> ownedServices;
    std::exception_ptr failure;
};

}  // namespace corvane
