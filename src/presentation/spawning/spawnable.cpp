/*
 * Collects what a spawn animation acts on beneath a spawnable object, and passes on changes of its
 * animation state. The first call of Targets walks the object's subtree and keeps the result for
 * later calls. State changes arrive through the event that OnCreated subscribes to; the vehicle's
 * handler sends them on to the action map, on the server alone.
 */
#include "presentation/spawning/spawnable.h"

#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "model/animation_constants.h"
#include "model/materials/material_parameter_constants.h"
#include "state/i_action_map.h"

namespace corvane {
namespace {

void Gather(const SceneObject& object, SpawnTargets& targets) {
    for (auto* renderer : object.GetComponents<MeshRenderer>()) {
        for (const auto& material : renderer->Materials()) {
            if (material) targets.Materials.push_back(material);
        }
    }
    for (auto* effect : object.GetComponents<VisualEffect>()) {
        if (effect->HasFloat(MaterialParameterConstants::AnimationRatio)) targets.VisualEffects.emplace_back(effect);
    }
    for (auto* group : object.GetComponents<CanvasGroup>()) targets.CanvasGroups.emplace_back(group);
    for (const auto* child : object.Children()) {
        // The test is made on children, so the root's own Spawnable does not stop the walk.
        if (!child->GetComponent<Spawnable>()) Gather(*child, targets);
    }
}

}  // namespace

const SpawnTargets& Spawnable::Targets() {
    // The empty lists are stored before they are filled, so an object with nothing to animate is
    // walked just once too. Children added afterwards are not picked up.
    if (!targets) Gather(Object(), targets.emplace());
    return *targets;
}

void Spawnable::Read(JsonFields& fields) {
    fields.Optional("spawnAnimationDuration", spawnAnimationDuration);
}

void Spawnable::OnCreated() {
    OnSpawnAnimationStateChanged.Subscribe(Lifetime(), [this](SpawnableAnimationState state) {
        if (IsActiveAndEnabled()) HandleOnSpawnAnimationStateChanged(state);
    });
}

Seconds VehicleSpawnable::SpawnAnimationDuration() const {
    return AnimationConstants::VehicleSpawnAnimationDuration;
}

void VehicleSpawnable::HandleOnSpawnAnimationStateChanged(SpawnableAnimationState state) {
    if (CorvaneApplicationContext::IsServer()) ServiceLocator::Get<IActionMap>().RequestSetVehicleSpawningState(state);
}

}  // namespace corvane
