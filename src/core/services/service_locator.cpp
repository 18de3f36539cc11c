/*
 * Maps each type to an erased service pointer, which the typed templates cast back. Register adds
 * entries, and Unregister removes one and may dispose its service. Find answers a missing type
 * with null, Require with an exception.
 */
#include "core/services/service_locator.h"

#include <algorithm>
#include <unordered_map>

#include "core/logging/debug_console.h"
#include "engine/text/type_name.h"

namespace corvane::ServiceLocator {
namespace {

std::unordered_map<std::type_index, Entry> services;

std::string NotRegistered(std::type_index type) {
    return Format("Service of type {0} is not registered", TypeName(type));
}

}  // namespace

bool Register(const Entry& entry) {
    if (!entry.Object) {
        DebugConsole::LogError(LogScope::System, "Service is Null. Cannot be registered!");
        return false;
    }
    // emplace leaves an existing entry untouched, so the first registration wins.
    if (!services.emplace(entry.Type, entry).second) {
        DebugConsole::LogError(LogScope::System,
                               Format("Service of type {0} is already registered", TypeName(entry.Type)));
        return false;
    }
    return true;
}

void Unregister(std::type_index type) {
    // Taken out before the search, so that the entry does not count itself. A service registered
    // as A and B survives the removal of A and is disposed with B.
    const auto removed = services.extract(type);
    IDisposable* disposable = removed ? removed.mapped().Disposable : nullptr;
    const auto standsFor = [&](const auto& other) { return other.second.Disposable == disposable; };
    if (disposable && std::ranges::none_of(services, standsFor)) disposable->Dispose();
}

void* Find(std::type_index type, bool silentError) {
    if (const auto entry = services.find(type); entry != services.end()) return entry->second.Object;
    if (!silentError) DebugConsole::LogError(LogScope::System, NotRegistered(type));
    return nullptr;
}

void* Require(std::type_index type) {
    // Silent, since the exception carries the same message.
    void* service = Find(type, true);
    if (!service) throw std::out_of_range(NotRegistered(type));
    return service;
}

}  // namespace corvane::ServiceLocator
