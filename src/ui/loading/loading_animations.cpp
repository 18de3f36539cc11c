/*
 * Runs two endless loops: the end of each fade starts the opposite one, and a repeating timer
 * steps through the dots.
 */
#include "ui/loading/loading_animations.h"

#include "engine/tasks/timers.h"
#include "ui/controls/control_tweens.h"

namespace corvane {

GlowAnimation::GlowAnimation(Control* parent, std::string name) : Control(parent, std::move(name)) {
    SetAlpha(StartAlpha);
    Pulse(FadeInAlpha);
}

void GlowAnimation::Pulse(float alpha) {
    FadeTo(*this, alpha, Duration).OnComplete(Lifetime(), [this, alpha] {
        Pulse(alpha == FadeInAlpha ? FadeOutAlpha : FadeInAlpha);
    });
}

PeriodsAnimation::PeriodsAnimation() {
    Timers::Every(Lifetime(), AnimationDuration, [this] {
        // Three dots make four states: after 3 the index wraps to 0, an empty text.
        currentIndex = (currentIndex + 1) % (TextContent.size() + 1);
        OnStep.Emit();
    });
}

}  // namespace corvane
