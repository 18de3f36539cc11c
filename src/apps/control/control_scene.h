// The start-up scene of the control application.
#pragma once

#include "apps/shared/application.h"

namespace corvane {

ServiceInitializerBase& BuildControlScene(SceneObject& top, Application& application);

}  // namespace corvane
