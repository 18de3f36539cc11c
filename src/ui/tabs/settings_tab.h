// The settings' views, with the application's version below them.
#pragma once

#include "ui/tabs/views_tab.h"

namespace corvane {

class ApplicationVersionSetter final : public Label {
public:
    ApplicationVersionSetter(Control* parent, std::string name);
};

class SettingsTab final : public ViewsTab {
public:
    SettingsTab(std::string localizedName, std::vector<ViewCategoryData> categoriesData)
        : ViewsTab(std::move(localizedName), std::move(categoriesData), "SettingsTab") {}

private:
    ApplicationVersionSetter applicationVersion{this, "applicationVersion"};
};

}  // namespace corvane
