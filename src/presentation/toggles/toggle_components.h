// The toggles, lights and effects with which content brings its triggers to life.
#pragma once

namespace corvane {

class ComponentRegistry;

void RegisterToggleComponents(ComponentRegistry& registry);

}  // namespace corvane
