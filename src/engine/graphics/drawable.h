// Base of the components that cameras see.
#pragma once

#include <vector>

#include "engine/graphics/frame.h"
#include "engine/scene/component.h"

namespace corvane {

class Camera;

class Drawable : public Component {
public:
    // Appends what it shows now. Asked every frame while it is enabled and on a layer that the camera sees.
    virtual void Collect(const Camera& camera, std::vector<DrawItem>& items) = 0;
};

}  // namespace corvane
