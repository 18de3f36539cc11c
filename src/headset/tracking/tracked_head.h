// Keeps its object where the wearer's head is.
#pragma once

#include "engine/scene/component.h"

namespace corvane {

class TrackedHead final : public Component {
    void OnEnabled() override { Update(); }
    void Update() override;
};

}  // namespace corvane
