// The toggle of a tab: an icon for each value, a label, and a divider that shows only while it is off.
#pragma once

#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class TabToggle final : public Toggle {
public:
    using Toggle::Toggle;

    void Initialize(std::string isOnSprite, std::string isOffSprite, bool showDivider, std::string labelKey,
                    LocalizationStoreType labelStoreType = LocalizationStoreType::Generic);
    // For a name that is the same in every language.
    void SetPlainName(std::string text) { label.SetText(std::move(text)); }
    void ToggleDivider(bool wanted);

private:
    void Restyle() override;

    Picture image{this, "image"};
    LocalizedTextReference label{this, "label"};
    Property<bool> dividerShown{this, "dividerShown"};
    std::string isOnSprite;
    std::string isOffSprite;
    bool isDividerWanted = false;
};

}  // namespace corvane
