#include "ui/feedback/toast_controller.h"

#include "core/services/service_locator.h"
#include "model/localization/localization_keys.h"
#include "ui/localization/localization_service.h"

namespace corvane {
namespace {

std::string Resolve(std::string_view key) {
    return ServiceLocator::Get<LocalizationService>().ResolveTextKey(key);
}

}  // namespace

void ToastController::ShowToastLocalized(ToastType type, std::string_view messageKey) {
    ShowToast(type, RichText::Parse(Resolve(messageKey)));
}

void ToastController::ShowToastLocalized(ToastType type, std::string_view messageKey, std::string_view argument) {
    ShowToast(type, RichText::Parse(Resolve(messageKey)).WithArgument(argument));
}

void ToastController::ShowToast(ToastType type, RichText messageText) {
    auto header = Resolve(ToastTypeExtensions::ToLocalizationKey(type));
    auto& toast = TakeFromPool();
    toast.SetData(type, std::move(header), std::move(messageText));
    toasts.Move(toast, 0);
    toast.SetActive(true);
}

Toast& ToastController::TakeFromPool() {
    for (auto& toast : toasts.Items()) {
        if (!toast.IsActiveSelf()) return toast;
    }
    auto& toast = toasts.Add(ServiceLocator::Get<ToastSettings>());
    toast.SetActive(false);
    toast.OnAnimationCompleted.Subscribe(Lifetime(), [&toast] { toast.SetActive(false); });
    return toast;
}

}  // namespace corvane
