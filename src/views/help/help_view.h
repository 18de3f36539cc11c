// A page of the operator's manual. Its sections are the texts "<name>/<topic>/Title" and "<name>/<topic>/Text".
#pragma once

#include "ui/tabs/view_category_data.h"

namespace corvane {

class HelpView final : public View {
public:
    HelpView(std::string name, std::string localizedName, const std::vector<std::string>& topics);

private:
    Property<std::vector<std::string>> sections{this, "sections"};
};

// The seven pages, in their groups.
std::vector<ViewCategoryData> HelpViews();

}  // namespace corvane
