/*
 * Turns the approach of an interactor, or a press and release, into a call of one trigger, and
 * shows the state of that trigger. Update looks for an interactor that touches the collider and
 * then follows it, which sets the glow, fires, re-arms and finally lets go. Both kinds of input
 * end in Activate, which calls the trigger service. The result comes back through the observed
 * state, from which UpdateTriggerState sets visibility, indicators and colours.
 */
#include "presentation/triggers/interactive_trigger.h"

#include "core/context/corvane_application_context.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_references.h"
#include "engine/tweens/tweens.h"
#include "model/materials/material_parameter_constants.h"
#include "model/triggers/i_trigger_service.h"
#include "presentation/audio/interaction_sounds.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr std::string_view Glow = "_Glow";
constexpr Seconds GlowFadeDuration{1};
// How far beyond the firing distance a hand must go before the spot fires again, so that a trembling one fires once.
constexpr float RearmingMargin = 0.05f;

}  // namespace

void InteractiveTriggerInteractable::SetTriggerId(const std::string& id) {
    if (id.empty()) return;
    triggerId = id;
    // Applied at once, because the id may arrive after the state was last observed, and without an
    // id that state had no effect.
    UpdateTriggerState(OrinRedux::State().TriggerState);
}

void InteractiveTriggerInteractable::OnClickDownInteractiveTrigger() {
    ShowGlow(true);
}

void InteractiveTriggerInteractable::OnClickUpInteractiveTrigger() {
    ShowGlow(false);
    Activate();
}

void InteractiveTriggerInteractable::Read(JsonFields& fields) {
    fields.Optional("activationIndicator", activationIndicator);
    fields.Optional("headsetVisualization", headsetVisualization);
    fields.Optional("tabletVisualization", tabletVisualization);
    fields.Optional("headsetColliderRadius", headsetColliderRadius);
    fields.Optional("triggerAudio", triggerAudio);
    fields.Optional("baseColor", baseColor);
    fields.Optional("activeColor", activeColor);
}

void InteractiveTriggerInteractable::Start() {
    ApplyVisibility();
    sphereCollider = Object().GetComponent<SphereCollider>();
    if (sphereCollider) {
        // The authored radius must be kept before the headset's replaces it on the collider. With
        // 0.05 authored and the default of 0.2, a hand is noticed at 0.2 plus its own radius but
        // fires only at 0.05.
        triggerActionThreshold = sphereCollider->Radius;
        if (!CorvaneApplicationContext::IsServer()) sphereCollider->Radius = headsetColliderRadius;
        distanceCalculationThreshold = sphereCollider->Radius;
    } else {
        DebugConsole::LogError(LogScope::Vehicle, "Interactive Triggers requires a SphereCollider.");
    }
    Observe(&VeloraState::TriggerState).Subscribe(Lifetime(), [this](const TriggerState& state) {
        UpdateTriggerState(state);
    });
}

void InteractiveTriggerInteractable::Update() {
    // An interactor found here is already followed in the same frame.
    if (!interactor) LookForInteractor();
    if (interactor) FollowInteractor();
}

void InteractiveTriggerInteractable::ApplyVisibility() {
    const auto& state = OrinRedux::State().TriggerState;
    const bool isServer = CorvaneApplicationContext::IsServer();
    const bool isVisible = isServer ? state.AreServerTriggersVisible : state.AreClientTriggersVisible;
    for (auto* collider : Object().GetComponentsInChildren<SphereCollider>(Search::IncludeInactive))
        collider->SetEnabled(isVisible);
    // The other role's first, in case both are one object.
    if (const auto& other = isServer ? headsetVisualization : tabletVisualization) other->SetActive(false);
    if (const auto& own = isServer ? tabletVisualization : headsetVisualization) own->SetActive(isVisible);
}

void InteractiveTriggerInteractable::UpdateTriggerState(const TriggerState& state) {
    const auto* trigger = triggerId.empty() ? nullptr : state.AvailableHeroTriggers.Find(triggerId);
    // A spot whose trigger is not in the list keeps its visibility, indicators and colours as they
    // are.
    if (!trigger) return;
    ApplyVisibility();
    for (const auto& indicator : activationIndicator) {
        if (indicator) indicator->SetActive(trigger->Active);
    }
    for (const auto& material : Materials()) {
        material->SetColor(MaterialParameterConstants::BaseColor, trigger->Active ? activeColor : baseColor);
    }
}

void InteractiveTriggerInteractable::LookForInteractor() {
    // The scale is a divisor below, so it must be positive.
    if (!sphereCollider || SpotScale() <= 0) return;
    for (const auto* other : sphereCollider->Touching()) {
        interactor = other->Object().GetComponent<InteractiveTriggerInteractor>();
        if (!interactor) continue;
        // Where the two colliders part, so that a hand is let go of just as it leaves the volume.
        distanceCalculationThreshold = other->WorldRadius() / SpotScale() + sphereCollider->Radius;
        // A newly met interactor starts armed, even if the last one left while the spot was
        // blocked.
        blockInteraction = false;
        // Ends a fade still running from the last release, which would overwrite the glow that
        // FollowInteractor sets.
        Tweens::Kill(*this);
        return interactor->OnBeginInteraction.Emit();
    }
}

// The authored radii are the spot's own, so the vehicle's scale must not move where it fires and re-arms.
float InteractiveTriggerInteractable::SpotScale() const {
    // A mirrored axis has a negative scale, hence the absolute values. The largest axis counts:
    // (2, -3, 1) gives 3.
    const auto scale = glm::abs(Transform().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

void InteractiveTriggerInteractable::FollowInteractor() {
    const float worldDistance = glm::distance(interactor->Transform().Position(), Transform().Position());
    const float scale = SpotScale();
    // At a scale of zero the interactor counts as infinitely far away, so the first branch below
    // lets go of it.
    const float distance = scale > 0 ? worldDistance / scale : std::numeric_limits<float>::infinity();
    // At scale 2, a hand 0.3 away in the world is at 0.15 here. With a threshold of 0.2 that makes
    // a glow of 0.25. Once the spot has fired, the glow holds its value until the spot is re-armed
    // or let go of.
    if (!blockInteraction) SetGlow(1 - InverseLerp(0, distanceCalculationThreshold, distance));

    const bool isGone = !interactor->IsActiveAndEnabled() || !sphereCollider->IsEnabled();
    // Tested before the firing distance, so that an interactor or a spot that has been disabled
    // cannot fire at close range.
    if (distance > distanceCalculationThreshold || isGone) {
        ShowGlow(false);
        // The member is already empty when the listeners run, and the next Update searches afresh.
        std::exchange(interactor, nullptr)->OnEndInteraction.Emit();
    } else if (distance <= triggerActionThreshold) {
        // The exchange returns the earlier value: the first frame within range finds false and
        // fires, the following ones find true.
        if (!std::exchange(blockInteraction, true)) Activate();
    } else if (distance > triggerActionThreshold + RearmingMargin) {
        // Between the two distances nothing changes. With a firing distance of 0.05, a hand at
        // 0.08 neither fires nor re-arms, while one at 0.11 re-arms.
        blockInteraction = false;
    }
}

void InteractiveTriggerInteractable::Activate() {
    if (triggerId.empty()) return;
    ServiceLocator::Get<ITriggerService>().CallTrigger(triggerId);
    if (triggerAudio && !CorvaneApplicationContext::IsServer()) triggerAudio->Play();
}

void InteractiveTriggerInteractable::ShowGlow(bool show) {
    Tweens::Kill(*this);
    // Each step starts from the glow that the step before has left, because SetGlow writes the
    // member that is read here.
    Tweens::Run(*this, GlowFadeDuration, [this, show](float ratio) { SetGlow(Lerp(glow, show ? 1.0f : 0.0f, ratio)); });
}

void InteractiveTriggerInteractable::SetGlow(float value) {
    glow = value;
    for (const auto& material : Materials()) material->SetFloat(Glow, glow);
}

// Collected anew on each call, inactive children included, so a renderer added or given another
// material later is covered too.
std::vector<std::shared_ptr<Material>> InteractiveTriggerInteractable::Materials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (auto* renderer : Object().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (auto material = renderer->Material()) materials.push_back(std::move(material));
    }
    return materials;
}

}  // namespace corvane
