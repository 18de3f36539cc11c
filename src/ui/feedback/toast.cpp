/*
 * Drives a toast through one sequence: slide in, wait, slide out, then raise OnAnimationCompleted.
 * SetData restarts it, so a toast can be used again even while it is shown. Close cuts the
 * sequence short, slides out at once and ends in the same event.
 */
#include "ui/feedback/toast.h"

#include "model/localization/localization_keys.h"
#include "ui/controls/control_tweens.h"
#include "ui/controls/status_color_constants.h"

namespace corvane {
namespace {

constexpr float Revealed = 0;
constexpr float Hidden = 1;

Color ColorOf(ToastType type) {
    switch (type) {
        case ToastType::Success: return StatusColorConstants::Green;
        case ToastType::Warning: return StatusColorConstants::Yellow;
        default: return StatusColorConstants::White;
    }
}

}  // namespace

// Keeps only a reference to the settings, which must outlive the toast.
Toast::Toast(const ToastSettings& settings) : settings(settings) {
    closeButton.OnClick.Subscribe(Lifetime(), [this] { Close(); });
}

void Toast::SetData(ToastType toastType, std::string messageKey, std::string argument) {
    icon.SetSprite(settings.ToastIconSettings.GetIcon(toastType));
    icon.SetColor(ColorOf(toastType));
    titleText.SetLocalizationKey(ToastTypeExtensions::ToLocalizationKey(toastType));
    contentText.SetLocalizationKeyWithFormatting(std::move(messageKey), std::move(argument));

    // Stops what an earlier showing left running. That includes the slide started by Close, which
    // is not part of the sequence and would work against the new one.
    Tweens::Kill(*this);
    slide.Set(Hidden);
    // With a movement of 0.5 seconds and a delay of 3, the whole takes 4.
    sequence = Sequence(*this)
                   .Append(SlideTo(Revealed, Ease::OutQuart))
                   .AppendInterval(settings.AutoHideDelay)
                   .Append(SlideTo(Hidden, Ease::InQuart));
    sequence.OnComplete(Lifetime(), [this] { OnAnimationCompleted.Emit(); });
}

Tween Toast::SlideTo(float target, Ease ease) {
    return TweenTo(*this, slide, target, settings.MovementDuration).SetEase(ease);
}

void Toast::Close() {
    // After a first tap the killed sequence no longer plays, so a second tap starts no second
    // slide.
    if (!sequence.IsPlaying()) return;
    sequence.Kill();
    SlideTo(Hidden, Ease::InQuart).OnComplete(Lifetime(), [this] { OnAnimationCompleted.Emit(); });
}

}  // namespace corvane
