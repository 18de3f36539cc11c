/*
 * Shows and hides a tab and announces its availability only when that really changes. The active
 * flag is set after the hook, so inside OnActivation and OnDeactivation IsActive still gives the
 * old value.
 */
#include "ui/tabs/tab.h"

namespace corvane {

Tab::Tab(std::string localizedName, std::string layout)
    : localizedName(this, "localizedName", std::move(localizedName)) {
    SetLayout(std::move(layout));
}

void Tab::Activate() {
    SetActive(true);
    OnActivation();
    isActive = true;
}

void Tab::Deactivate() {
    SetActive(false);
    OnDeactivation();
    isActive = false;
}

void Tab::SetAvailability(bool available) {
    if (isAvailable == available) return;
    isAvailable = available;
    OnAvailabilityChanged.Emit(available);
}

}  // namespace corvane
