/*
 * Shows and hides a view and signals changes of its visibility and count. During the activation
 * hooks IsActive still gives the old value.
 */
#include "ui/tabs/view.h"

namespace corvane {

void View::Activate() {
    SetActive(true);
    OnActivation();
    isActive = true;
}

void View::Deactivate() {
    SetActive(false);
    OnDeactivation();
    isActive = false;
}

void View::SetViewVisibility(bool visible) {
    isVisible = visible;
    OnVisibilityChanged.Emit();
}

void View::SetActiveItemsAmount(int count) {
    activeItemsAmount = count;
    OnActiveItemsAmountChanged.Emit();
}

}  // namespace corvane
