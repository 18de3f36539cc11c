// The trigger views, whose groups the active domains put in order and may pin open.
#pragma once

#include "ui/tabs/views_tab.h"

namespace corvane {

class IDomain;

class TriggersTab final : public ViewsTab {
public:
    TriggersTab(std::string localizedName, std::vector<ViewCategoryData> categoriesData)
        : ViewsTab(std::move(localizedName), std::move(categoriesData)) {}

    void Initialize() override;

private:
    void OnDomainChanged(const IDomain& domain);
};

}  // namespace corvane
