// Lets templates name the components that draw and are drawn.
#pragma once

namespace corvane {

class ComponentRegistry;

void RegisterGraphicsComponents(ComponentRegistry& registry);

}  // namespace corvane
