// Builds what surrounds the show: its sky and its endless ground.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvane {

// Gives the scene a sky, and an EnvironmentController to keep it as the show state says.
void BuildSky(SceneObject& parent);

// The floor that reaches to the horizon, with its PhysicalEnvironmentController.
SceneObject& BuildInfiniteGround(SceneObject& parent);

}  // namespace corvane
