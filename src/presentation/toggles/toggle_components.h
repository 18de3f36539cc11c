#pragma once

namespace corvane {

class ComponentRegistry;

// The toggles, lights and effects with which content brings its triggers to life.
void RegisterToggleComponents(ComponentRegistry& registry);

}  // namespace corvane
