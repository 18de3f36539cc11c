#include "views/operator_tabs.h"

#include "core/logging/debug_console.h"
#include "engine/text/format.h"
#include "ui/tabs/settings_tab.h"
#include "ui/tabs/triggers_tab.h"
#include "ui/vehicles/vehicle_tab.h"
#include "views/audio/audio_view.h"
#include "views/colors/vehicle_exterior_color_view.h"
#include "views/controls/controls_view.h"
#include "views/headsets/headsets_view.h"
#include "views/help/help_view.h"
#include "views/licenses/licenses_view.h"
#include "views/screensaver/screensaver_view.h"
#include "views/vehicle/vehicle_perspective_view.h"
#include "views/vehicle/vehicle_view.h"

namespace corvane {
namespace {

using Categories = std::vector<ViewCategoryData>;

// The tables are laid out by hand, a view to a line.
// clang-format off

Categories ColorsViews() {
    return {
        {.HideCategoryName = true, .ViewTemplates = {
            ViewOf<VehicleExteriorColorView>("VehicleExteriorColorView", "palette"),
            ViewOf<VehiclePerspectiveView>("VehiclePerspectiveView", "360"),
        }},
    };
}

Categories TriggersViews() {
    return {
    };
}

Categories SettingsViews() {
    return {
        {.LocalizedCategoryName = "Settings/Tabs/General", .CategorySprite = "tune", .ViewTemplates = {
            ViewOf<VehicleView>("VehicleView", "open_with"),
            ViewOf<HeadsetsView>("HeadsetsView", "visibility"),
            ViewOf<AudioView>("AudioView", "volume_up"),
            ViewOf<ScreensaverView>("ScreensaverView", "slideshow"),
            ViewOf<ControlsView>("ControlsView", "touch_app"),
        }},
        {.LocalizedCategoryName = "Settings/Tabs/Environment", .CategorySprite = "landscape", .ViewTemplates = {
        }},
    };
}

Categories InfoViews() {
    return {
        {.HideCategoryName = true, .ViewTemplates = {
            ViewOf<LicensesView>("LicensesView", "description"),
        }},
    };
}

Categories DebugViews() {
    return {
        {.HideCategoryName = true, .ViewTemplates = {
        }},
    };
}

// clang-format on

template <class T = ViewsTab>
std::unique_ptr<Tab> TabOf(std::string localizedName, Categories categories) {
    auto tab = std::make_unique<T>(std::move(localizedName), std::move(categories));
    return tab->HasViews() ? std::move(tab) : nullptr;
}

}  // namespace

std::unique_ptr<Tab> CreateOperatorTab(std::string_view tabTemplate) {
    if (tabTemplate == "VehicleTab") return std::make_unique<VehicleTab>();
    if (tabTemplate == "ColorsTab") return TabOf("Tabs/Colors", ColorsViews());
    if (tabTemplate == "TriggersTab") return TabOf<TriggersTab>("Tabs/Triggers", TriggersViews());
    if (tabTemplate == "SettingsTab") return TabOf<SettingsTab>("Tabs/Settings", SettingsViews());
    if (tabTemplate == "HelpTab") return TabOf("Tabs/Help", HelpViews());
    if (tabTemplate == "InfoTab") return TabOf("Tabs/Info", InfoViews());
    if (tabTemplate == "DebugTab") return TabOf("Tabs/Debug", DebugViews());
    DebugConsole::LogWarning(LogScope::UI, Format("There is no tab named {0}", tabTemplate));
    return nullptr;
}

}  // namespace corvane
