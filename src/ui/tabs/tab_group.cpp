/*
 * Opens and closes a group, from its header toggle or from code, and can scroll the list to it.
 */
#include "ui/tabs/tab_group.h"

#include "engine/tasks/timers.h"

namespace corvane {

TabGroup::TabGroup() {
    visibilityToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) { SetVisuallyActive(isOn, isOn); });
}

void TabGroup::SetVisuallyActive(bool isActive, bool scrollToGroup) {
    // Set silently, because the toggle's event leads back into this method.
    visibilityToggle.SetIsOnSilently(isActive);
    ItemsParent().SetActive(isActive);
    if (scrollToGroup && scrollView) {
        // The items have only just been shown, so the scroll waits a frame for the layout to take
        // them in.
        Timers::NextFrame(Lifetime(), [this] { scrollView->ScrollToItem(*this, ScrollPadding); });
    }
}

}  // namespace corvane
