/*
 * Keeps the one current instance and takes the previous one away. DespawnCurrent empties the slot
 * and starts Despawn, which announces the departure, plays the animation and destroys the object;
 * CreateCurrent then fills the slot again, so it has to come second.
 */
#include "presentation/environment/scenery_loader.h"

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/tasks/waits.h"
#include "presentation/materials/shader_service.h"
#include "presentation/spawning/spawn_animation_controller.h"

namespace corvane {

SceneObject& SceneryLoader::CreateCurrent(const SceneTemplate& scenery, SceneObject& parent) {
    current = scenery.Instantiate(parent);
    ServiceLocator::Get<ShaderService>().RegisterToIgnoreContainer(*current);
    return *current;
}

Task<> SceneryLoader::DespawnCurrent() {
    // Restarted even when nothing is current: if A is still leaving while B is sent off, A's
    // animation is cancelled here and A is destroyed at once.
    const auto token = despawning.Restart();
    const auto leaving = std::exchange(current, nullptr);
    if (!leaving) co_return;
    // Runs by itself, so that the instance is destroyed even if the change that waits for it is superseded.
    Despawn(leaving, token).Forget(Lifetime());
    // The handle turns empty when the object is destroyed, which is what ends the wait.
    co_await WaitUntil([leaving] { return !leaving; });
}

Task<> SceneryLoader::Despawn(Handle<SceneObject> instance, CancellationToken token) {
    objectDestroyed.Emit(instance.Get());
    try {
        if (auto* animation = instance->GetComponent<SpawnAnimationController>()) {
            co_await animation->PlayDespawnAnimation({[instance] { instance->SetActive(false); }, token});
        }
    } catch (const OperationCancelled&) {
        if (instance) DebugConsole::LogInfo(LogScope::Vehicle, cancelledMessage + instance->Name() + "'");
    }
    // A cancelled animation arrives here as well, so the instance is unregistered and destroyed
    // either way.
    if (!instance) co_return;
    ServiceLocator::Get<ShaderService>().UnregisterFromIgnoreContainer(*instance);
    instance->Destroy();
}

}  // namespace corvane
