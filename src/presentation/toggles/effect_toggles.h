// Toggles that draw the eye to a part: particles, and a pulsing glow.
#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/visual_effect.h"
#include "engine/tweens/animation_curve.h"
#include "presentation/toggles/animator_toggle.h"

namespace corvane {

enum class EffectSpawnType { Burst, FixRate };
CORVANE_ENUM_NAMES(EffectSpawnType, Burst, FixRate)

// Runs the effects beneath an object, for a number of bursts or until it plays out, and hides that object once the last
// particles have gone.
class VisualEffectToggle final : public BaseAnimatorToggle {
public:
    static constexpr std::string_view DelayPropertyName = "_delay";
    static constexpr std::string_view SpeedPropertyName = "_speed";

    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    Seconds EffectDuration() const;

    Handle<SceneObject> effectsParent;
    EffectSpawnType effectSpawnType = EffectSpawnType::Burst;
    float burstCount = 3;
    float speed = 1;
    Seconds delayBetweenBursts{0.5};

    std::vector<Handle<VisualEffect>> effects;
    // Stops the bursts, or hides the parent.
    Subscription timer;
};

// Lets the rims of its renderers glow, with a strength that follows a curve again and again.
class HighlightAnimatorToggle final : public BaseAnimatorToggle {
public:
    static constexpr Seconds ToggleHighlightTweenDuration{0.25};

    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    Tween FadeTo(float to, Ease ease);
    void SetStrength(float value);
    std::vector<std::shared_ptr<Material>> Materials() const;

    AnimationCurve fresnelStrengthCurve;
    Color highlightColor = Color::White();
    bool useEmission = false;
    Color emissionColor = Color::Black();
    std::vector<Handle<MeshRenderer>> renderersWithFresnelGlow;

    float strength = 0;
    Subscription pulsing;
};

}  // namespace corvane
