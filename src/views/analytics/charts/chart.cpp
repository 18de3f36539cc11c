/*
 * Puts off a chart's build-up to the end of the frame, and lets new data move the bars only once
 * that has run; hiding cancels a waiting run.
 */
#include "views/analytics/charts/chart.h"

#include "engine/engine.h"

namespace corvane {

void AnimatedChart::PlayAnimation() {
    if (!IsActiveInHierarchy() || pendingAnimation.IsActive()) return;
    hasPlayed = false;
    pendingAnimation = Engine::Current().On(FramePhase::EndOfFrame).Subscribe(Lifetime(), [this] {
        // Unsubscribing first makes this run once, not every frame.
        pendingAnimation.Dispose();
        hasPlayed = true;
        PlayAnimationDelayed();
    });
}

void AnimatedChart::OnDataChanged() {
    if (hasPlayed) MoveToValues();
}

void AnimatedChart::OnHidden() {
    pendingAnimation.Dispose();
    hasPlayed = false;
}

}  // namespace corvane
