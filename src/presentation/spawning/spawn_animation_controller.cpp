/*
 * Runs one animation at a time for the Spawnable on the same object and publishes each stage
 * through it. Both public calls lead to Play, which cancels the previous run, hands the targets to
 * the selected animator and then reports the end. Cancellation travels as an exception up to the
 * public calls, which log it. The animators are created together with the object, because an
 * animation may be asked for before Start.
 */
#include "presentation/spawning/spawn_animation_controller.h"

#include "core/logging/debug_console.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "engine/tweens/tweens.h"
#include "state/orin_redux.h"

namespace corvane {

Task<> SpawnAnimationController::PlaySpawnAnimation(SpawnOptions options) {
    if (!spawnable) co_return;
    try {
        co_await Play(true, std::move(options));
    } catch (const OperationCancelled&) {
        DebugConsole::LogInfo(LogScope::Vehicle, "Spawn animation of " + Object().Name() + " object was cancelled.");
    }
}

Task<> SpawnAnimationController::PlayDespawnAnimation(SpawnOptions options) {
    if (!spawnable) co_return;
    try {
        // Copied and not moved, since the token is needed again after the animation.
        co_await Play(false, options);
    } catch (const OperationCancelled&) {
        DebugConsole::LogInfo(LogScope::Vehicle, "Despawn animation of " + Object().Name() + " object was cancelled.");
    }
    // Only the caller's own token makes this throw: an animation that a newer one has cut short is no reason for the
    // caller to give up.
    co_await NextFrame(options.Token);
}

void SpawnAnimationController::OnCreated() {
    spawnable = Object().GetComponent<Spawnable>();
    if (!spawnable) {
        DebugConsole::LogError(LogScope::Vehicle,
                               "SpawnAnimationController on " + Object().Name() +
                                   " requires a Spawnable component. Please add a Spawnable component.");
        return;
    }
    spawnAnimationDuration = spawnable->SpawnAnimationDuration();
    // The fallback until a type is selected, so the pointer is not null once a Spawnable is found.
    // It stays valid when the vector grows, because only the owning pointers move.
    currentSpawnAnimator = spawnAnimators.emplace_back(std::make_unique<NoneSpawnAnimator>()).get();
    spawnAnimators.push_back(std::make_unique<FadeSpawnAnimator>());
    SelectAnimator(OrinRedux::State().VehicleState.SpawnAnimationType);
}

void SpawnAnimationController::Start() {
    if (!spawnable) return;
    // The live value too: an object that was hidden right after its creation starts much later.
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::SpawnAnimationType,
           [this](SpawnAnimationType type) { SelectAnimator(type); });
}

void SpawnAnimationController::OnDestroyed() {
    for (const auto& animator : spawnAnimators) {
        // Fades run as tweens on the animator, not on the materials, so this is the target to
        // kill.
        Tweens::Kill(*animator);
        animator->Dispose();
    }
}

// An unknown type keeps the animator selected before. A change takes effect with the next
// animation, as a running one stays with its animator.
void SpawnAnimationController::SelectAnimator(SpawnAnimationType type) {
    const auto match = std::ranges::find(spawnAnimators, type, &SpawnAnimator::SpawnAnimationType);
    if (match == spawnAnimators.end()) {
        DebugConsole::LogError(LogScope::Vehicle, Format("Unable to found animation for type: {0}", type));
    } else {
        currentSpawnAnimator = match->get();
    }
}

Task<> SpawnAnimationController::Play(bool spawns, SpawnOptions options) {
    // Restarting ends the previous run and ties this one to the next restart. The line below adds
    // the caller's token, so either can stop the animation.
    CancellationSource cancellation(running.Restart());
    const auto callersCancellation = options.Token.OnCancel([&] { cancellation.Cancel(); });
    if (options.Duration) spawnAnimationDuration = *options.Duration;

    using enum SpawnableAnimationState;
    Enter(spawns ? Spawning : Despawning);
    const auto play = spawns ? &SpawnAnimator::PlaySpawnAnimation : &SpawnAnimator::PlayDespawnAnimation;
    // A cancelled wait throws here, which skips OnComplete and the final state; the state then
    // stays at Spawning or Despawning until another animation enters its own.
    co_await (currentSpawnAnimator->*play)(spawnable->Targets(), spawnAnimationDuration, cancellation.Token());
    if (options.OnComplete) options.OnComplete();
    Enter(spawns ? Spawned : Despawned);
}

void SpawnAnimationController::Enter(SpawnableAnimationState state) {
    // Stored before the event, so a listener that asks for the current state gets the new one.
    currentAnimationState = state;
    if (spawnable) spawnable->OnSpawnAnimationStateChanged.Emit(state);
}

}  // namespace corvane
