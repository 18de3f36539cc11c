/*
 * Animates the materials, effects and canvas groups of an object through one ratio, from 0 for
 * gone to 1 for whole. A fade puts the materials into transition mode, drives the ratio with a
 * tween owned by the animator, and leaves the mode one frame after it ends. The instant variant
 * only makes sure on spawning that the mode is off.
 */
#include "presentation/spawning/spawn_animators.h"

#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "engine/tweens/tweens.h"
#include "model/materials/material_parameter_constants.h"
#include "presentation/canvases/info_canvas.h"
#include "presentation/materials/shader_service.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

using MaterialParameterConstants::AnimationRatio;

// How much of the object is there; none for an object with nothing to fade.
std::optional<float> RatioOf(const SpawnTargets& targets) {
    // The first material speaks for the whole object; effects are asked only if there are no
    // materials, and canvases last. Materials must not be null, while empty effects and groups are
    // skipped.
    if (!targets.Materials.empty()) return targets.Materials.front()->GetFloat(AnimationRatio);
    for (const auto& effect : targets.VisualEffects) {
        if (effect) return effect->GetFloat(AnimationRatio);
    }
    for (const auto& group : targets.CanvasGroups) {
        if (group) return group->Alpha();
    }
    return std::nullopt;
}

void SetAlpha(const SpawnTargets& targets, float alpha) {
    for (const auto& group : targets.CanvasGroups) {
        if (group) group->SetAlpha(alpha);
    }
}

void SetRatio(const SpawnTargets& targets, float ratio) {
    for (const auto& material : targets.Materials) material->SetFloat(AnimationRatio, ratio);
    for (const auto& effect : targets.VisualEffects) {
        if (effect) effect->SetFloat(AnimationRatio, ratio);
    }
    SetAlpha(targets, ratio);
}

}  // namespace

void SpawnAnimator::SwitchShadersForTransition(const SpawnTargets& targets, bool toShaderWithTransition) {
    auto& shaderService = ServiceLocator::Get<ShaderService>();
    for (const auto& material : targets.Materials)
        shaderService.ToggleShadersTransitionMode(*material, toShaderWithTransition);
}

Task<> NoneSpawnAnimator::PlaySpawnAnimation(SpawnTargets targets, Seconds, CancellationToken) {
    // An earlier fade that was cancelled may have left the materials in transition mode.
    SwitchShadersForTransition(targets, false);
    co_return;
}

Task<> NoneSpawnAnimator::PlayDespawnAnimation(SpawnTargets, Seconds, CancellationToken) {
    co_return;
}

Task<> FadeSpawnAnimator::PlaySpawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) {
    // Content is authored whole, so what is whole has yet to appear.
    if (Approximately(RatioOf(targets).value_or(0), 1)) SetRatio(targets, 0);
    // Covers every canvas, including info canvases that PlayFadeAnimation may drop from its
    // targets; those then stay invisible. The others take up the common ratio as the tween runs.
    SetAlpha(targets, 0);
    return PlayFadeAnimation(std::move(targets), 1, duration, std::move(token));
}

Task<> FadeSpawnAnimator::PlayDespawnAnimation(SpawnTargets targets, Seconds duration, CancellationToken token) {
    return PlayFadeAnimation(std::move(targets), 0, duration, std::move(token));
}

Task<> FadeSpawnAnimator::PlayFadeAnimation(SpawnTargets targets, float endRatio, Seconds duration,
                                            CancellationToken token) {
    // A switch still pending from the previous fade would take the materials out of transition
    // mode in the middle of this one.
    nextFrameShaderSwitch.Dispose();
    SwitchShadersForTransition(targets, true);
    // Has to come before the ratio is read, or the alpha of an info canvas that takes no part
    // could become the starting point.
    if (!OrinRedux::State().VehicleState.InfoBoxesEnabled) {
        std::erase_if(targets.CanvasGroups,
                      [](auto& group) { return group && group->Object().template GetComponent<InfoCanvas>(); });
    }

    if (const auto startRatio = RatioOf(targets)) {
        Tweens::Kill(*this);
        // Keeps its own copy of the targets, so it does not depend on this coroutine's frame,
        // which ends when a cancellation throws.
        const auto apply = [targets](float ratio) { SetRatio(targets, ratio); };
        // The full duration is for the whole way: with 2 seconds, going from 0.4 to 1 takes 1.2.
        // If the wait is cancelled, the switch below is not scheduled, and the materials stay in
        // transition mode at the ratio they had reached.
        co_await Tweens::FromTo(*this, *startRatio, endRatio, duration * std::abs(endRatio - *startRatio), apply)
            .SetEase(Ease::Linear)
            .Finished(token);
    }
    // A frame later, so that whoever waits for a despawn can hide the object before it is whole again.
    nextFrameShaderSwitch = Timers::NextFrame(Lifetime(), [targets] { SwitchShadersForTransition(targets, false); });
}

}  // namespace corvane
