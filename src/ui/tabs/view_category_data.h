// Which views a tab has, and how they are grouped.
#pragma once

#include <functional>
#include <memory>

#include "ui/tabs/view.h"

namespace corvane {

struct ViewTemplate {
    std::string Layout;  // The QML file, without its extension, as Control::Layout names it.
    std::string Icon;    // A Material icon for its button.
    std::function<std::unique_ptr<View>()> Create;
    bool IsNew = false;
};

// The arguments go to the view's constructor.
template <class T, class... Arguments>
ViewTemplate ViewOf(std::string layout, std::string icon, Arguments... arguments) {
    return {std::move(layout), std::move(icon), [=] { return std::make_unique<T>(arguments...); }};
}

struct ViewCategoryData {
    std::string LocalizedCategoryName;
    std::string CategorySprite;  // A Material icon.
    bool HideCategoryName = false;
    std::vector<ViewTemplate> ViewTemplates;
};

}  // namespace corvane
