// Puts the loading screen over the operator screen at start, and removes it when it has closed.
#pragma once

#include "engine/scene/component.h"
#include "ui/controls/control_list.h"

namespace corvane {

class LoadingScreenInitializer final : public Component {
public:
    explicit LoadingScreenInitializer(ControlLayer& layer) : layer(layer) {}

private:
    void Start() override;

    ControlLayer& layer;
};

}  // namespace corvane
