// The status bar's choice of the show's language.
#pragma once

#include "model/localization/locale.h"
#include "ui/controls/dropdown.h"

namespace corvane {

class LanguageDisplay final : public Control {
public:
    LanguageDisplay(Control* parent, std::string name);

private:
    void OnActiveLocaleChanged(const VeloraLocale& locale);

    Dropdown languageDropdown{this, "languageDropdown"};
    std::vector<VeloraLocale> availableLocales;
};

}  // namespace corvane
