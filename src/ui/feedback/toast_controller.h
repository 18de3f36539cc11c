// Shows toasts, the newest first. Those that have slid out are kept and used again. A few at most are shown at once:
// a new one beyond them takes the place of the oldest, so a flood of notices cannot fill the memory.
#pragma once

#include "model/notifications/i_toasts.h"
#include "ui/controls/control_list.h"
#include "ui/feedback/toast.h"

namespace corvane {

class ToastController final : public Control, public IToasts {
public:
    static constexpr std::size_t MaxShownToasts = 5;

    using Control::Control;

    void ShowToastLocalized(ToastType type, std::string_view messageKey) override;
    void ShowToastLocalized(ToastType type, std::string_view messageKey, std::string_view argument) override;

private:
    Toast& TakeFromPool();

    ItemList<Toast> toasts{this, "toasts"};
};

}  // namespace corvane
