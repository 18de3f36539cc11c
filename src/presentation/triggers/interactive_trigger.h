// The spots on a vehicle that fire its triggers, and what a visitor touches them with.
#pragma once

#include "engine/physics/sphere_collider.h"
#include "engine/streams/event.h"
#include "engine/tweens/tween.h"

namespace corvane {

class InteractiveTriggerAudio;
struct TriggerState;

// Sits, with a SphereCollider, on a visitor's hand.
class InteractiveTriggerInteractor final : public Component {
public:
    Event<> OnBeginInteraction;
    Event<> OnEndInteraction;
};

// A spot. It glows the more the nearer an interactor comes, and fires once for each approach. On the tablet it is
// pressed in the viewer.
class InteractiveTriggerInteractable final : public Component {
public:
    void SetTriggerId(const std::string& id);

    void OnClickDownInteractiveTrigger();
    void OnClickUpInteractiveTrigger();

    void Read(JsonFields& fields) override;

private:
    void Start() override;
    void Update() override;

    void ApplyVisibility();
    void UpdateTriggerState(const TriggerState& state);

    void LookForInteractor();
    void FollowInteractor();
    void Activate();

    float SpotScale() const;
    void ShowGlow(bool show);
    void SetGlow(float value);
    std::vector<std::shared_ptr<Material>> Materials() const;

    std::vector<Handle<SceneObject>> activationIndicator;
    Handle<SceneObject> headsetVisualization;
    Handle<SceneObject> tabletVisualization;
    float headsetColliderRadius = 0.2f;
    Handle<InteractiveTriggerAudio> triggerAudio;
    Color baseColor{0.81f, 0.81f, 0.81f};
    Color activeColor = Color::White();

    Handle<SphereCollider> sphereCollider;
    // An interactor fires the spot within the first distance, and lets go of it beyond the second. Both are in the
    // spot's own units, before the scale of the vehicle that carries it.
    float triggerActionThreshold = 0;
    float distanceCalculationThreshold = 0;

    std::string triggerId;
    Handle<InteractiveTriggerInteractor> interactor;
    bool blockInteraction = false;
    float glow = 0;
};

}  // namespace corvane
