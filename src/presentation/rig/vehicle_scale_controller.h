// Keeps the vehicle at the scale that the operator chose.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/seconds.h"

namespace corvane {

class VehicleScaleController final : public Component {
public:
    static constexpr Seconds ScaleAnimationDuration{0.4};

private:
    void Start() override;
};

}  // namespace corvane
