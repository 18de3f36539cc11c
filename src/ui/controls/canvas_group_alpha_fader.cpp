/*
 * Fades a control's alpha by tweens, stopping the running one first so that two never compete for
 * the same value.
 */
#include "ui/controls/canvas_group_alpha_fader.h"

#include "ui/controls/control_tweens.h"

namespace corvane {

CanvasGroupAlphaFader::CanvasGroupAlphaFader(Control* parent, std::string name, float initialAlpha)
    : Control(parent, std::move(name)), currentTarget(initialAlpha) {
    SetAlpha(initialAlpha);
}

void CanvasGroupAlphaFader::FadeCanvasGroup(float targetAlpha) {
    // Compares with the remembered target and not the present alpha, so repeating a call in
    // mid-fade does not restart the fade.
    if (Approximately(targetAlpha, currentTarget)) return;
    currentTarget = targetAlpha;
    FadeCanvasGroup(targetAlpha, DefaultDuration);
}

void CanvasGroupAlphaFader::FadeCanvasGroup(float targetAlpha, Seconds duration, Seconds delay,
                                            std::function<void()> completion) {
    Tweens::Kill(*this);
    const auto fade = FadeTo(*this, targetAlpha, duration).SetDelay(delay);
    if (completion) fade.OnComplete(Lifetime(), std::move(completion));
}

void CanvasGroupAlphaFader::KillFadeAnimation(float toAlpha) {
    // The tween goes first, or its next step would overwrite the alpha set here.
    Tweens::Kill(*this);
    SetAlpha(toAlpha);
}

}  // namespace corvane
