// The ways in which an object can appear and vanish, one for each SpawnAnimationType.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/tasks/task.h"
#include "presentation/spawning/spawnable.h"

namespace corvane {

class SpawnAnimator : public Service {
public:
    virtual corvane::SpawnAnimationType SpawnAnimationType() const = 0;
    virtual Task<> PlaySpawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) = 0;
    virtual Task<> PlayDespawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) = 0;

protected:
    static void SwitchShadersForTransition(const SpawnTargets& targets, bool toShaderWithTransition);
};

// At once.
class NoneSpawnAnimator final : public SpawnAnimator {
public:
    corvane::SpawnAnimationType SpawnAnimationType() const override { return SpawnAnimationType::None; }
    Task<> PlaySpawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) override;
    Task<> PlayDespawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) override;
};

// Dissolves materials and fades effects and canvases. A fade that interrupts another goes on from where that one was,
// and takes only the time that the remaining way needs.
class FadeSpawnAnimator final : public SpawnAnimator {
public:
    corvane::SpawnAnimationType SpawnAnimationType() const override { return SpawnAnimationType::Fade; }
    Task<> PlaySpawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) override;
    Task<> PlayDespawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) override;

private:
    Task<> PlayFadeAnimation(SpawnTargets targets, float endRatio, Seconds duration, CancellationToken token);

    Subscription nextFrameShaderSwitch;
};

}  // namespace corvane
