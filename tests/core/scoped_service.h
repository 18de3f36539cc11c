// Stands in for the composition root: keeps one service registered for as long as it exists.
#pragma once

#include "core/services/service_locator.h"

namespace corvane {

template <class T>
class ScopedService final {
public:
    explicit ScopedService(T& service) { ServiceLocator::Register<T>(&service); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;
    ~ScopedService() { ServiceLocator::Unregister<T>(); }
};

}  // namespace corvane
