/*
 * Remembers a component as its object and its position there, so the order of components must not
 * change between Of and Resolve.
 */
#include "core/services/pickable_component.h"

#include <algorithm>

#include "core/logging/debug_console.h"

namespace corvane {

PickableComponent PickableComponent::Of(const Component& component) {
    const auto components = component.Object().GetComponents<Component>();
    return {component.Object(), static_cast<int>(std::ranges::find(components, &component) - components.begin())};
}

Component* PickableComponent::Resolve() const {
    if (SourceGO && ComponentIndex > 0) {
        const auto components = SourceGO->GetComponents<Component>();
        // The object may hold fewer components than when the index was taken.
        if (ComponentIndex < std::ssize(components)) return components[ComponentIndex];
    }
    DebugConsole::LogError(LogScope::System, "Pickable Component cannot be resolved!");
    return nullptr;
}

}  // namespace corvane
