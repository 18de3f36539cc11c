// A button in a tab's primary panel that stays lit while its page is shown.
#pragma once

#include "ui/controls/active_items_display.h"
#include "ui/controls/button.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

// Holds what the button displays and leaves the decisions to its group. A click does not light it:
// ViewsGroup reports the click, and the button is lit when the tab activates the view.
class TabGroupItemButton final : public Button {
public:
    using Button::Button;

    void SetPlainName(std::string text) {
        // Drops a key set earlier through SetLocalizedName, so that the plain text takes its
        // place.
        label.SetLocalizationKey({});
        label.SetText(std::move(text));
    }
    void SetLocalizedName(std::string key) { label.SetLocalizationKey(std::move(key)); }
    void SetIcon(std::string materialIcon) { icon.Set(std::move(materialIcon)); }

    bool IsActive() const { return selected.Get(); }
    void SetVisuallyActive(bool value) { selected.Set(value); }

    // Independent of the lit state. ViewsGroup sets it from the template and clears it when the
    // button is clicked or its view is activated.
    void SetNewOverlayActive(bool value) { isNew.Set(value); }

    void SetActiveItemsAmount(int count) { badge.UpdateActiveItemsAmount(count); }

private:
    LocalizedTextReference label{this, "label"};
    ActiveItemsDisplay badge{this, "badge"};
    Property<std::string> icon{this, "icon"};
    Property<bool> selected{this, "selected"};
    Property<bool> isNew{this, "isNew"};
};

}  // namespace corvane
