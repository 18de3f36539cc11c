// The start-up scene of the headset application.
#pragma once

#include "apps/shared/application.h"

namespace corvane {

ServiceInitializerBase& BuildHeadsetScene(SceneObject& top, Application& application);

}  // namespace corvane
