/*
 * Builds a button for each view of a category and mirrors the views' visibility, counts and
 * selection onto the buttons. Views, templates and buttons are matched by index, so their orders
 * must agree. A click only reports the view's name; the tab activates the view and comes back
 * through SetVisuallyActiveViewItem to light the button.
 */
#include "ui/tabs/views_group.h"

namespace corvane {

ViewsGroup::ViewsGroup(const ViewCategoryData& category, std::vector<View*> groupViews)
    : categoryName(category.LocalizedCategoryName),
      isGroupNameShown(!category.HideCategoryName),
      views(std::move(groupViews)),
      icon(this, "icon", category.CategorySprite) {
    if (isGroupNameShown) localizedNameText.SetLocalizationKey(categoryName);
    visibilityToggle.SetActive(isGroupNameShown);
    SetVisuallyActive(true, false);

    for (std::size_t i = 0; i < views.size(); ++i) {
        auto& button = buttons.Add(nullptr, views[i]->Name() + "Button");
        button.SetLocalizedName(views[i]->LocalizedName());
        button.SetIcon(category.ViewTemplates[i].Icon);
        button.SetNewOverlayActive(category.ViewTemplates[i].IsNew);
        button.OnClick.Subscribe(Lifetime(), [this, i] {
            buttons[i].SetNewOverlayActive(false);
            OnViewSelected.Emit(views[i]->LocalizedName());
        });
    }
}

void ViewsGroup::UpdateButtonsVisibility() {
    for (std::size_t i = 0; i < views.size(); ++i) buttons[i].SetActive(views[i]->IsVisible());
    const bool anyVisible = std::ranges::any_of(views, &View::IsVisible);
    // The operator can fold the group only with a header that is shown and not locked. Then the
    // present state is kept while any view is visible; otherwise the group is opened here, as
    // nobody could open it by hand.
    const bool operatorDecides = visibilityToggle.IsInteractable() && isGroupNameShown;
    if (!anyVisible || !operatorDecides) SetVisuallyActive(anyVisible, false);
    SetActive(anyVisible);
}

void ViewsGroup::UpdateActiveItemsAmounts() {
    int sum = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        buttons[i].SetActiveItemsAmount(views[i]->ActiveItemsAmount());
        sum += views[i]->ActiveItemsAmount();
    }
    badge.UpdateActiveItemsAmount(sum);
}

void ViewsGroup::SetVisuallyActiveViewItem(std::size_t index, bool active) {
    buttons[index].SetVisuallyActive(active);
    if (!active) return;
    buttons[index].SetNewOverlayActive(false);
    // A view can be chosen while its group is folded. A group that is already open is left alone,
    // so the list does not jump at each choice.
    if (!IsExpanded()) SetVisuallyActive(true, true);
}

void ViewsGroup::SetCollapsibleEnabled(bool enabled) {
    if (!isGroupNameShown) return;
    // Pinning opens the group. Allowing it to fold closes it, unless it holds the lit button.
    SetVisuallyActive(!enabled || std::ranges::any_of(buttons.Items(), &TabGroupItemButton::IsActive), true);
    visibilityToggle.SetInteractable(enabled);
}

}  // namespace corvane
