#pragma once

namespace corvane {

class ComponentRegistry;

// Lets templates name the components that draw and are drawn.
void RegisterGraphicsComponents(ComponentRegistry& registry);

}  // namespace corvane
