/*
 * Shows or hides spawned objects through one gate with three inputs. The spawners' events maintain
 * the list of roots, and a change of an input runs ToggleObjects, which plays the listed roots and
 * their shown parts in or out. Hiding takes time, so opening the gate ends the hides that still
 * wait, and fadedParts tells the parts that the gate has faded from those that a trigger has.
 */
#include "presentation/vehicle/headset_vehicle_environment_controller.h"

#include "engine/tasks/waits.h"
#include "presentation/spawning/i_spawner.h"

namespace corvane {
namespace {

// Those that have an animation of their own and that no trigger has hidden.
std::vector<SpawnAnimationController*> ShownPartsOf(SpawnAnimationController& root) {
    auto parts = root.Object().GetComponentsInChildren<SpawnAnimationController>(Search::ActiveOnly);
    std::erase(parts, &root);
    return parts;
}

}  // namespace

bool HeadsetVehicleEnvironmentController::ShouldObjectsBeShown() const {
    // The members start as Done's, Connected's and Success's opposites, so the gate is shut at
    // first. A calibration phase of None opens it as well as Success does.
    return assetSyncStatus == AssetSyncStatus::Done && connectionStatus == ConnectionStatus::Connected &&
           (currentCalibrationPhase == CalibrationPhase::Success || currentCalibrationPhase == CalibrationPhase::None);
}

void HeadsetVehicleEnvironmentController::Start() {
    for (const auto* spawner : Object().GetComponents<ISpawner>()) {
        spawner->OnObjectSpawned().Subscribe(Lifetime(), [this](SceneObject* object) { OnObjectSpawned(object); });
        spawner->OnObjectDestroyed().Subscribe(Lifetime(), [this](SceneObject* object) { OnObjectDestroyed(object); });
    }
    const auto inputs = findInputs();
    Watch(inputs.Calibration, currentCalibrationPhase);
    Watch(inputs.AssetSync, assetSyncStatus);
    Watch(inputs.Connection, connectionStatus);
}

template <class T>
void HeadsetVehicleEnvironmentController::Watch(const Stream<T>& input, T& value) {
    input.Subscribe(Lifetime(), [this, &value](T next) {
        // The new value is stored before ToggleObjects reads it, and a repeated value does
        // nothing.
        if (std::exchange(value, next) != next) ToggleObjects();
    });
}

void HeadsetVehicleEnvironmentController::OnObjectSpawned(SceneObject* object) {
    auto* const controller = object ? object->GetComponent<SpawnAnimationController>() : nullptr;
    if (!controller) return;
    spawnAnimationControllers.emplace_back(controller);
    // An object that spawns while the gate is shut is listed but hidden, and is played in when the
    // gate opens.
    object->SetActive(ShouldObjectsBeShown());
}

void HeadsetVehicleEnvironmentController::OnObjectDestroyed(SceneObject* object) {
    // The null test comes first, because a handle to something already gone has no object to
    // compare.
    std::erase_if(spawnAnimationControllers,
                  [&](const Controller& root) { return !root || &root->Object() == object; });
}

void HeadsetVehicleEnvironmentController::ToggleObjects() {
    std::erase(spawnAnimationControllers, nullptr);
    if (ShouldObjectsBeShown()) {
        // Ends the hides still waiting for their delay. One of them would otherwise deactivate a
        // root that has just been shown again.
        closed.RestartWithin(Lifetime());
        // Goes through a copy, so that a change to the list during the calls cannot upset the
        // loop.
        for (const auto& root : std::vector(spawnAnimationControllers)) Show(*root);
        // Cleared only after the loop, since Show consults it.
        fadedParts.clear();
    } else {
        for (const auto& root : std::vector(spawnAnimationControllers)) Hide(root).Forget(closed.Get());
    }
}

void HeadsetVehicleEnvironmentController::Show(SpawnAnimationController& root) {
    root.Object().SetActive(true);
    root.PlaySpawnAnimation().Forget(Lifetime());
    for (auto* part : ShownPartsOf(root)) {
        // A part that is going out but is not in fadedParts was sent away by a trigger, and goes
        // on leaving. One that the gate faded is brought back.
        const bool isLeavingForATrigger = part->IsDespawning() && std::ranges::count(fadedParts, Controller(part)) == 0;
        if (!isLeavingForATrigger) part->PlaySpawnAnimation().Forget(Lifetime());
    }
}

// Only the root is deactivated. Which of its parts are active stays the triggers' business.
Task<> HeadsetVehicleEnvironmentController::Hide(Controller root) {
    if (!root->Object().IsActiveSelf()) co_return;
    const auto deactivate = [root] { root->Object().SetActive(false); };
    // The parts take the root's duration, so that they fade together with it.
    const auto duration = root->SpawnAnimationDuration();

    for (auto* part : ShownPartsOf(*root)) {
        // Not recorded here, so that Show can tell it from the parts the gate has faded.
        if (part->IsDespawning()) continue;
        fadedParts.emplace_back(part);
        part->PlayDespawnAnimation({.Duration = duration}).Forget(Lifetime());
    }
    if (!root->IsDespawning()) root->PlayDespawnAnimation({deactivate}).Forget(Lifetime());

    // The despawn may be someone else's, or be superseded: a ground changes its size that way.
    co_await Delay(duration);
    // The root may have been destroyed during the wait.
    if (root) deactivate();
}

}  // namespace corvane
