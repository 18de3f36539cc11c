/*
 * Initialize and ToggleDivider both end in Restyle, which derives the icon and the divider from
 * the stored settings and IsOn, and which Toggle also runs after a change of value.
 */
#include "ui/controls/tab_toggle.h"

namespace corvane {

void TabToggle::Initialize(std::string onSprite, std::string offSprite, bool showDivider, std::string labelKey,
                           LocalizationStoreType labelStoreType) {
    isOnSprite = std::move(onSprite);
    isOffSprite = std::move(offSprite);
    label.SetLocalizationKey(std::move(labelKey), labelStoreType);
    // Comes last because its Restyle reads the sprites stored above.
    ToggleDivider(showDivider);
}

void TabToggle::ToggleDivider(bool wanted) {
    isDividerWanted = wanted;
    Restyle();
}

void TabToggle::Restyle() {
    image.SetSprite(IsOn() ? isOnSprite : isOffSprite);
    dividerShown.Set(isDividerWanted && !IsOn());
}

}  // namespace corvane
