// The process's registry of services, one for each type. The composition root fills it; everyone else only reads.
// It owns nothing, and belongs to the frame loop.
#pragma once

#include <type_traits>
#include <typeindex>

#include "engine/lifetime/service.h"

namespace corvane::ServiceLocator {

// A service under its key, with the type erased.
struct Entry {
    std::type_index Type;
    void* Object = nullptr;
    IDisposable* Disposable = nullptr;

    template <class T>
    static Entry Of(T* service) {
        if constexpr (std::is_polymorphic_v<T>) {
            return {typeid(T), service, dynamic_cast<IDisposable*>(service)};
        } else {
            return {typeid(T), service};
        }
    }
};

// Refuses, with an error in the log, a null service and a type that is taken.
bool Register(const Entry& entry);
// Disposes the service if it is disposable, and this was the last type that it stood under.
void Unregister(std::type_index type);

void* Find(std::type_index type, bool silentError);
void* Require(std::type_index type);

template <class T>
bool Register(std::type_identity_t<T>* service) {
    return Register(Entry::Of<T>(service));
}

template <class T>
void Unregister() {
    Unregister(typeid(T));
}

// Throws std::out_of_range if there is none.
template <class T>
T& Get() {
    return *static_cast<T*>(Require(typeid(T)));
}

// Null if there is none, which is logged as an error unless `silentError`.
template <class T>
T* TryGet(bool silentError = false) {
    return static_cast<T*>(Find(typeid(T), silentError));
}

}  // namespace corvane::ServiceLocator
