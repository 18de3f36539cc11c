// The component types that content may use beside the engine's own. Both applications and the packer share this list.
#pragma once

namespace corvane {

class ComponentRegistry;

void RegisterPresentationComponents(ComponentRegistry& registry);

}  // namespace corvane
