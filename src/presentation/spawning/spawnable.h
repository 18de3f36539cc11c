// Marks the root of something that enters and leaves the show with an animation. What lies under a nested Spawnable
// is that one's business.
#pragma once

#include <optional>

#include "engine/graphics/canvas/canvas.h"
#include "engine/graphics/material.h"
#include "engine/graphics/visual_effect.h"
#include "engine/streams/event.h"
#include "model/vehicle/vehicle_presentation.h"

namespace corvane {

// What a spawn animation acts on.
struct SpawnTargets {
    // The renderers' own copies, so that no other object fades along.
    std::vector<std::shared_ptr<Material>> Materials;
    std::vector<Handle<VisualEffect>> VisualEffects;
    std::vector<Handle<CanvasGroup>> CanvasGroups;
};

class Spawnable : public Component {
public:
    virtual Seconds SpawnAnimationDuration() const { return spawnAnimationDuration; }

    // Gathered on first use.
    const SpawnTargets& Targets();

    void Read(JsonFields& fields) override;

    // Raised by the SpawnAnimationController.
    Event<SpawnableAnimationState> OnSpawnAnimationStateChanged;

protected:
    void OnCreated() override;
    // Not told of what happens while the object is inactive.
    virtual void HandleOnSpawnAnimationStateChanged(SpawnableAnimationState) {}

private:
    Seconds spawnAnimationDuration{0.6};
    std::optional<SpawnTargets> targets;
};

// The Spawnable of a vehicle. On the tablet it keeps the show state informed of its animation.
class VehicleSpawnable final : public Spawnable {
public:
    Seconds SpawnAnimationDuration() const override;

private:
    void HandleOnSpawnAnimationStateChanged(SpawnableAnimationState state) override;
};

}  // namespace corvane
