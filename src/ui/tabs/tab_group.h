// The base of the collapsible groups in a tab's primary panel.
#pragma once

#include "ui/controls/toggle.h"
#include "ui/lists/scroll_rect.h"

namespace corvane {

class TabGroup : public ScrollItem {
public:
    static constexpr float ScrollPadding = 25;

    // The list that the group scrolls when it opens. It must outlive the group.
    void SetScrollView(ScrollRect& view) { scrollView = &view; }

    bool IsExpanded() const { return visibilityToggle.IsOn(); }
    void SetVisuallyActive(bool isActive, bool scrollToGroup);

    bool IsDividerActive() const { return dividerShown.Get(); }
    void SetDividerActive(bool value) { dividerShown.Set(value); }

protected:
    TabGroup();

    // What is shown while the group is open.
    virtual Control& ItemsParent() = 0;

    Toggle visibilityToggle{this, "visibilityToggle"};

private:
    Property<bool> dividerShown{this, "dividerShown"};
    ScrollRect* scrollView = nullptr;
};

}  // namespace corvane
