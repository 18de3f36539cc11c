/*
 * Plays visual effects beneath a parent object, and drives a rim glow on the materials of some
 * renderers. The effect toggle has one timer for two jobs: playing in may schedule the play out,
 * and playing out schedules the hiding of the parent, so each has to drop what the other left
 * pending. The glow has two sources, a tween and a pulse on every frame, which take turns. Both
 * write through SetStrength, which remembers the value, so a new fade starts from the glow as it
 * stands.
 */
#include "presentation/toggles/effect_toggles.h"

#include "engine/tasks/timers.h"
#include "engine/time/clock.h"
#include "model/materials/material_parameter_constants.h"

namespace corvane {

void VisualEffectToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Optional("effectsParent", effectsParent);
    fields.Optional("effectSpawnType", effectSpawnType);
    fields.Optional("burstCount", burstCount);
    fields.Optional("speed", speed);
    fields.Optional("delayBetweenBursts", delayBetweenBursts);
}

void VisualEffectToggle::OnCreated() {
    if (!effectsParent) return;
    for (auto* effect : effectsParent->GetComponentsInChildren<VisualEffect>()) {
        effect->SetFloat(DelayPropertyName, static_cast<float>(delayBetweenBursts.count()));
        effect->SetFloat(SpeedPropertyName, speed);
        effects.emplace_back(effect);
    }
}

void VisualEffectToggle::PlayInAnimation() {
    if (!effectsParent || effects.empty()) return;
    // Drops a hide still pending from the last play out, which would otherwise switch the parent
    // off in the middle of this run.
    timer.Dispose();
    effectsParent->SetActive(true);
    for (auto* effect : Present(effects)) effect->Play();
    // With the defaults EffectDuration is 0.5 + 1 / 1 = 1.5 seconds, so three bursts stop after
    // 1.5 * 4 = 6 seconds, and the parent is hidden 1.5 seconds later. FixRate sets no timer and
    // runs until the toggle is played out.
    if (effectSpawnType == EffectSpawnType::Burst)
        timer = Timers::After(Lifetime(), EffectDuration() * (burstCount + 1), [this] { PlayOutAnimation(); });
}

void VisualEffectToggle::PlayOutAnimation() {
    for (auto* effect : Present(effects)) effect->Stop();
    timer.Dispose();
    timer = Timers::After(Lifetime(), EffectDuration(), [this] {
        if (effectsParent) effectsParent->SetActive(false);
    });
}

Seconds VisualEffectToggle::EffectDuration() const {
    // A speed of 2 with a delay of 0.5 gives 1 second. A speed of 0 or less adds nothing, which
    // keeps the division away from zero.
    return delayBetweenBursts + Seconds(speed > 0 ? 1.0 / speed : 0);
}

void HighlightAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Required("fresnelStrengthCurve", fresnelStrengthCurve);
    fields.Optional("highlightColor", highlightColor);
    fields.Optional("useEmission", useEmission);
    fields.Optional("emissionColor", emissionColor);
    fields.Optional("renderersWithFresnelGlow", renderersWithFresnelGlow);
}

void HighlightAnimatorToggle::PlayInAnimation() {
    for (const auto& material : Materials()) {
        material->SetColor(MaterialParameterConstants::FresnelColor, highlightColor);
        if (useEmission) material->SetColor(MaterialParameterConstants::EmissionColor, emissionColor);
    }
    const auto pulse = [this, activationTime = Clock::FrameTime()] {
        SetStrength(
            fresnelStrengthCurve.EvaluateLooped(static_cast<float>((Clock::FrameTime() - activationTime).count())));
    };
    // The pulse takes over only once the fade has reached the first value of the curve, so the two
    // do not write the strength at the same time.
    FadeTo(fresnelStrengthCurve.EvaluateLooped(0), Ease::InSine).OnComplete(Lifetime(), [this, pulse] {
        pulsing = Timers::EveryFrame(Lifetime(), pulse);
    });
}

void HighlightAnimatorToggle::PlayOutAnimation() {
    FadeTo(0, Ease::OutSine);
}

// The tween is the toggle's, not the materials': a glow and a change of paint must not cut each other short.
Tween HighlightAnimatorToggle::FadeTo(float to, Ease ease) {
    // The pulse has to end first, or it would overwrite the steps of the fade on every frame. This
    // is also how playing out ends it.
    pulsing.Dispose();
    Tweens::Kill(*this);
    const auto apply = [this](float value) { SetStrength(value); };
    return Tweens::FromTo(*this, strength, to, ToggleHighlightTweenDuration, apply).SetEase(ease);
}

void HighlightAnimatorToggle::SetStrength(float value) {
    strength = value;
    for (const auto& material : Materials()) material->SetFloat("_FresnelEmission", strength);
}

// Gathered from the renderers on each call instead of being kept, with empty slots left out. A
// material that two renderers share is listed twice and merely gets the same value again.
std::vector<std::shared_ptr<Material>> HighlightAnimatorToggle::Materials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (auto* renderer : Present(renderersWithFresnelGlow)) {
        for (const auto& material : renderer->Materials()) {
            if (material) materials.push_back(material);
        }
    }
    return materials;
}

}  // namespace corvane
