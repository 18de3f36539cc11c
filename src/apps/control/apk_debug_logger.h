// Says at start-up whether the headset installer was packed into the control application.
#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ApkDebugLogger final : public Component {
    void Start() override;
};

}  // namespace corvane
