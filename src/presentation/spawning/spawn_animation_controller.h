// Plays the spawn and despawn animations of the Spawnable beside it, of the type that the show state selects.
// An animation cancels the one that is still running.
#pragma once

#include "presentation/spawning/spawn_animators.h"

namespace corvane {

struct SpawnOptions {
    // Runs before the final state is published; not at all when the animation is cancelled.
    std::function<void()> OnComplete;
    CancellationToken Token;
    // Replaces the controller's duration, for later animations too.
    std::optional<Seconds> Duration;
};

class SpawnAnimationController final : public Component {
public:
    // False until the object has been active, and without a Spawnable. Playing does nothing then.
    bool Initialized() const { return static_cast<bool>(spawnable); }
    SpawnableAnimationState CurrentAnimationState() const { return currentAnimationState; }
    bool IsDespawning() const { return currentAnimationState == SpawnableAnimationState::Despawning; }
    Seconds SpawnAnimationDuration() const { return spawnAnimationDuration; }

    // Ends normally also when it is cancelled.
    Task<> PlaySpawnAnimation(SpawnOptions options = {});
    // Ends a frame after its animation, also one that a newer animation cut short. Throws OperationCancelled when
    // its own token is cancelled.
    Task<> PlayDespawnAnimation(SpawnOptions options = {});

private:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

    void SelectAnimator(SpawnAnimationType type);
    Task<> Play(bool spawns, SpawnOptions options);
    void Enter(SpawnableAnimationState state);

    Handle<Spawnable> spawnable;
    std::vector<std::unique_ptr<SpawnAnimator>> spawnAnimators;
    SpawnAnimator* currentSpawnAnimator = nullptr;
    SpawnableAnimationState currentAnimationState = SpawnableAnimationState::None;
    Seconds spawnAnimationDuration{0};
    CancellationSource running;
};

}  // namespace corvane
