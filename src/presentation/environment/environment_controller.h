// Turns the environment of the show state into the scene's sky and reflection map.
#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace corvane {

class IDomain;
struct EnvironmentState;

class EnvironmentController final : public Component {
private:
    void Start() override;
    void OnDestroyed() override;

    void Apply(const EnvironmentState& state);
    void ApplyIllumination(const EnvironmentState& state);
    void ApplyReflection(const EnvironmentState& state);
    void RestoreSkyMaterial();

    std::shared_ptr<const IDomain> domainSettings;
    // The installed sky's own tint. The colour temperature goes on top of this, so that changes do not add up.
    Color tintBaseColor = Color::White();
};

// What light of that temperature does to white.
Color ColorOfTemperature(float kelvin);

}  // namespace corvane
