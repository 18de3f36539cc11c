/*
 * Fills a toast from the pool, moves it to the front and activates it. A toast whose animation has
 * completed is only deactivated, which frees it for the next notice.
 */
#include "ui/feedback/toast_controller.h"

#include "core/services/service_locator.h"

namespace corvane {

void ToastController::ShowToastLocalized(ToastType type, std::string_view messageKey) {
    ShowToastLocalized(type, messageKey, {});
}

void ToastController::ShowToastLocalized(ToastType type, std::string_view messageKey, std::string_view argument) {
    auto& toast = TakeFromPool();
    toast.SetData(type, std::string(messageKey), std::string(argument));
    toasts.Move(toast, 0);
    toast.SetActive(true);
}

Toast& ToastController::TakeFromPool() {
    Toast* oldestShown = nullptr;
    for (auto& toast : toasts.Items()) {
        if (!toast.IsActiveSelf()) return toast;
        // Each shown toast is moved to index 0, so the last one visited is the oldest.
        oldestShown = &toast;
    }
    // Reached only when no toast is free: below five one is added, at five the oldest is taken
    // over.
    if (toasts.Size() >= MaxShownToasts) return *oldestShown;
    auto& toast = toasts.Add(ServiceLocator::Get<ToastSettings>());
    toast.SetActive(false);
    toast.OnAnimationCompleted.Subscribe(Lifetime(), [&toast] { toast.SetActive(false); });
    return toast;
}

}  // namespace corvane
