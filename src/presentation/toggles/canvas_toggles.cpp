/*
 * Shows and hides canvas groups by alpha, and draws out a ruler with its labels. Both toggles stop
 * the tweens already running on a group before they start a fade, so that a quick reversal does
 * not leave two fades pulling at one alpha. A faded object is switched off on completion of the
 * fade, not before. The group toggle asks the state for the info box setting on each play, so a
 * change counts from the next play on.
 */
#include "presentation/toggles/canvas_toggles.h"

#include "state/orin_redux.h"

namespace corvane {
namespace {

bool AreInfoBoxesEnabled() {
    return OrinRedux::State().VehicleState.InfoBoxesEnabled;
}

}  // namespace

void CanvasGroupAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    groups = ReadTargets<CanvasGroup>(fields, "canvasGroupToAnimate", "extraCanvasGroupsToAnimate");
    fields.Optional("animationDuration", animationDuration);
}

void CanvasGroupAnimatorToggle::PlayInAnimation() {
    for (auto* group : Present(groups)) {
        // Has to be read before SetActive. A group caught halfway through its fade out is still
        // active, so it keeps its alpha and rises from there instead of dropping to 0 first.
        const bool wasHidden = !group->Object().IsActiveSelf();
        group->Object().SetActive(true);
        Tweens::Kill(*group);
        if (!AreInfoBoxesEnabled()) continue;
        // The vehicle's own fade leaves even its hidden groups opaque.
        if (wasHidden) group->SetAlpha(0);
        Own(group->FadeTo(1, animationDuration));
    }
}

void CanvasGroupAnimatorToggle::PlayOutAnimation() {
    for (auto* group : Present(groups)) {
        Tweens::Kill(*group);
        const auto hide = [group] { group->Object().SetActive(false); };
        if (AreInfoBoxesEnabled()) {
            Own(group->FadeTo(0, animationDuration)).OnComplete(Lifetime(), hide);
        } else {
            hide();
        }
    }
}

void RulerAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Optional("rulerToAnimate", rulerToAnimate);
    fields.Optional("canvasGroupToAnimate", canvasGroupToAnimate);
    fields.Optional("rulerAnimationDuration", rulerAnimationDuration);
    fields.Optional("fadeAnimationDuration", fadeAnimationDuration);
}

void RulerAnimatorToggle::PlayInAnimation() {
    if (!rulerToAnimate || !canvasGroupToAnimate) return;
    Tweens::Kill(*this);
    Tweens::Kill(*canvasGroupToAnimate);
    canvasGroupToAnimate->SetAlpha(1);
    // Emptied before the object is switched on, or the ruler could appear with the fill of its
    // last run.
    ShowShare(0);
    rulerToAnimate->Object().SetActive(true);
    Own(Tweens::Run(*this, rulerAnimationDuration, [this](float share) {
        ShowShare(share);
    })).EndWith(rulerToAnimate->Lifetime());
}

void RulerAnimatorToggle::PlayOutAnimation() {
    Tweens::Kill(*this);
    if (!rulerToAnimate || !canvasGroupToAnimate) return;
    Tweens::Kill(*canvasGroupToAnimate);
    Own(canvasGroupToAnimate->FadeTo(0, fadeAnimationDuration)).OnComplete(rulerToAnimate->Lifetime(), [this] {
        rulerToAnimate->Object().SetActive(false);
    });
}

void RulerAnimatorToggle::ShowShare(float share) const {
    rulerToAnimate->RulerImage().FillAmount = share;
    const auto& labels = rulerToAnimate->GetLineTexts();
    // Each label takes up to 1 from the running count. With 5 labels and a share of 0.5 the count
    // starts at 2.5, and the alphas become 1, 1, 0.5, 0 and 0.
    float labelsShown = share * static_cast<float>(labels.size());
    for (auto* label : Present(labels)) label->Color.A = std::clamp(labelsShown--, 0.0f, 1.0f);
}

}  // namespace corvane
