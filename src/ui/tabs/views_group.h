// One category of a ViewsTab: a header and a button for each of its views.
#pragma once

#include "ui/controls/control_list.h"
#include "ui/tabs/tab_group.h"
#include "ui/tabs/tab_group_item_button.h"
#include "ui/tabs/view_category_data.h"

namespace corvane {

class ViewsGroup final : public TabGroup {
public:
    // The views, one for each of the category's templates, must outlive the group.
    ViewsGroup(const ViewCategoryData& category, std::vector<View*> views);

    const std::string& LocalizedCategoryName() const { return categoryName; }
    const std::vector<View*>& Views() const { return views; }

    // Shows the buttons of the visible views, and the group if there are any.
    void UpdateButtonsVisibility();
    void UpdateActiveItemsAmounts();
    void SetVisuallyActiveViewItem(std::size_t index, bool active);
    void SetCollapsibleEnabled(bool enabled);

    // With the view's localised name.
    Event<std::string> OnViewSelected;

private:
    Control& ItemsParent() override { return buttons; }

    std::string categoryName;
    bool isGroupNameShown;
    std::vector<View*> views;
    Property<std::string> icon;
    LocalizedTextReference localizedNameText{this, "localizedNameText"};
    ActiveItemsDisplay badge{this, "badge"};
    ItemList<TabGroupItemButton> buttons{this, "buttons"};
};

}  // namespace corvane
