/*
 * Moves a panel between hidden and shown, and between full size and a button. FadeOverlay handles
 * the first, Minimize and Maximize the second through a sequence that BeginResize sets up and
 * FinishResize settles. UpdateInput derives from isShown, isMinimized and resizing which parts
 * take input, so it has to run after a change to one of them.
 */
#include "ui/overlays/info_text_overlay.h"

#include "state/orin_redux.h"
#include "ui/controls/control_tweens.h"

namespace corvane {
namespace {

Tween Fade(Control& control, float alpha) {
    return FadeTo(control, alpha, InfoTextOverlay::FadeDuration).SetEase(Ease::Linear);
}

}  // namespace

InfoTextOverlay::InfoTextOverlay(std::string layout, bool startsMinimized) : isMinimized(startsMinimized) {
    SetLayout(std::move(layout));
    shrinkage.Set(isMinimized ? 1 : 0);
    for (Control* part : {&backgroundCanvasGroup, &mainCanvasGroup}) part->SetAlpha(0);
    maximizeButton.SetAlpha(0);
    UpdateInput();

    minimizeButton.OnClick.Subscribe(Lifetime(), [this] { Minimize(); });
    maximizeButton.OnClick.Subscribe(Lifetime(), [this] { Maximize(); });
    Follow(Lifetime(), &VeloraState::UiState, &UiState::DisplayInfoTextOverlay,
           [this](bool isDisplayed) { SetActive(isDisplayed); });
}

void InfoTextOverlay::FadeOverlay(float targetAlpha, std::function<void()> onComplete) {
    // Set before FinishResize, whose call of UpdateInput already reads it.
    isShown = targetAlpha > 0;
    if (resizing.IsActive()) FinishResize();
    UpdateInput();

    // Only the part that fits the current size is faded; the other is at alpha 0 already, from the
    // constructor or from the last resize.
    Control& foreground = isMinimized ? maximizeButton : mainCanvasGroup;
    for (Control* part : {&backgroundCanvasGroup, &foreground}) Tweens::Kill(*part);
    FadeTo(backgroundCanvasGroup, targetAlpha, FadeDuration).OnComplete(Lifetime(), std::move(onComplete));
    Fade(foreground, targetAlpha);
}

void InfoTextOverlay::Minimize() {
    mainCanvasGroup.SetAlpha(0);
    const auto sequence = BeginResize(true);
    sequence.Append(TweenTo(*this, shrinkage, 1.0f, ResizeBackgroundDuration).SetEase(Ease::OutCubic));
    sequence.Append(Fade(maximizeButton, 1));
}

void InfoTextOverlay::Maximize() {
    const auto sequence = BeginResize(false);
    sequence.Append(Fade(maximizeButton, 0));
    sequence.Append(TweenTo(*this, shrinkage, 0.0f, ResizeBackgroundDuration));
    sequence.Append(Fade(mainCanvasGroup, 1));
    sequence.SetEase(Ease::OutCubic);
}

// The background may still be fading in, and goes on doing so.
Sequence InfoTextOverlay::BeginResize(bool minimizes) {
    isMinimized = minimizes;
    Tweens::Kill(mainCanvasGroup);
    Tweens::Kill(maximizeButton);
    // Assigned before UpdateInput, which finds it active and keeps both buttons off, so that they
    // cannot start a second resize meanwhile.
    resizing = Sequence(*this);
    resizing.OnComplete(Lifetime(), [this] { FinishResize(); });
    UpdateInput();
    return resizing;
}

void InfoTextOverlay::FinishResize() {
    // Emptied first, so that UpdateInput below sees the overlay at rest and turns on the button
    // that fits.
    std::exchange(resizing, {}).Kill();
    // Set outright, because a sequence cut short by FadeOverlay may have stopped half-way.
    shrinkage.Set(isMinimized ? 1 : 0);
    (isMinimized ? mainCanvasGroup : maximizeButton).SetAlpha(0);
    UpdateInput();
    OnAnimationFinished();
}

void InfoTextOverlay::UpdateInput() {
    const bool rests = isShown && !resizing.IsActive();
    backgroundCanvasGroup.SetReceivesInput(isShown);
    mainCanvasGroup.SetReceivesInput(isShown && !isMinimized);
    minimizeButton.SetReceivesInput(rests && !isMinimized);
    maximizeButton.SetReceivesInput(rests && isMinimized);
}

// A call during the fade-out drops the change that was still pending, so just the newest one runs.
void FadeThrough(Control& text, std::function<void()> change) {
    Tweens::Kill(text);
    Fade(text, 0).OnComplete(text.Lifetime(), [&text, change = std::move(change)] {
        change();
        Fade(text, 1);
    });
}

void ChangeAtOnce(Control& text, const std::function<void()>& change) {
    Tweens::Kill(text);
    // A fade that was cut short may have left the text partly transparent.
    text.SetAlpha(1);
    change();
}

}  // namespace corvane
