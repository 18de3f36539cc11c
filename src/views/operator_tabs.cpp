#include "views/operator_tabs.h"

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "model/settings/interface_settings.h"
#include "ui/tabs/settings_tab.h"
#include "ui/tabs/triggers_tab.h"
#include "ui/vehicles/vehicle_tab.h"
#include "views/analytics/analytics_tab.h"
#include "views/audio/audio_view.h"
#include "views/colors/vehicle_exterior_color_view.h"
#include "views/controls/controls_view.h"
#include "views/debug/debug_actions_view.h"
#include "views/debug/debug_view.h"
#include "views/environment/grounds_view.h"
#include "views/environment/lighting_view.h"
#include "views/environment/reflection_view.h"
#include "views/environment/virtual_display_view.h"
#include "views/headsets/headsets_view.h"
#include "views/help/help_view.h"
#include "views/licenses/licenses_view.h"
#include "views/logs/local_logs_view.h"
#include "views/logs/remote_logs_view.h"
#include "views/screensaver/screensaver_view.h"
#include "views/triggers/vehicle_trigger_view.h"
#include "views/vehicle/vehicle_perspective_view.h"
#include "views/vehicle/vehicle_view.h"

namespace corvane {
namespace {

using Categories = std::vector<ViewCategoryData>;

ViewTemplate TriggerViewOf(int groupIndex, const std::string& name, std::string icon) {
    const TriggerGroup group{.Name = name, .LocalizationKey = "Triggers/Views/" + name};
    return ViewOf<VehicleTriggerView>("Views/VehicleTriggerView", std::move(icon), group, groupIndex);
}

// The groups that the settings add, which are told by their id.
std::vector<ViewTemplate> AuthoredTriggerViews() {
    std::vector<ViewTemplate> views;
    for (const auto& group : ServiceLocator::Get<TriggerGroupSettings>().Groups)
        views.push_back(ViewOf<VehicleTriggerView>("Views/VehicleTriggerView", group.Icon, group));
    return views;
}

// The tables are laid out by hand, a view to a line.
// clang-format off

Categories ColorsViews() {
    return {
        {.HideCategoryName = true, .ViewTemplates = {
            ViewOf<VehicleExteriorColorView>("Views/VehicleExteriorColorView", "palette"),
            ViewOf<VehiclePerspectiveView>("Views/VehiclePerspectiveView", "360"),
        }},
    };
}

Categories TriggersViews() {
    return {
        {.LocalizedCategoryName = "Triggers/Categories/Exterior", .CategorySprite = "directions_car", .ViewTemplates = {
            TriggerViewOf(3, "Lights", "lightbulb_outline"),
            TriggerViewOf(21, "FrontLights", "highlight"),
            TriggerViewOf(33, "RearLights", "wb_twilight"),
            TriggerViewOf(24, "Rims", "album"),
        }},
        {.LocalizedCategoryName = "Triggers/Categories/Interior", .CategorySprite = "event_seat", .ViewTemplates = {
            TriggerViewOf(30, "InteriorConfigurations", "airline_seat_recline_extra"),
            TriggerViewOf(31, "InteriorModifications", "dashboard"),
        }},
        {.LocalizedCategoryName = "Triggers/Categories/Features", .CategorySprite = "auto_awesome",
         .ViewTemplates = AuthoredTriggerViews()},
    };
}

Categories SettingsViews() {
    return {
        {.LocalizedCategoryName = "Settings/Tabs/General", .CategorySprite = "tune", .ViewTemplates = {
            ViewOf<VehicleView>("Views/VehicleView", "open_with"),
            ViewOf<HeadsetsView>("Views/HeadsetsView", "visibility"),
            ViewOf<AudioView>("Views/AudioView", "volume_up"),
            ViewOf<ScreensaverView>("Views/ScreensaverView", "slideshow"),
            ViewOf<ControlsView>("Views/ControlsView", "touch_app"),
        }},
        {.LocalizedCategoryName = "Settings/Tabs/Environment", .CategorySprite = "landscape", .ViewTemplates = {
            ViewOf<LightingView>("Views/LightingView", "light_mode"),
            ViewOf<ReflectionView>("Views/ReflectionView", "flare"),
            ViewOf<VirtualDisplayView>("Views/VirtualDisplayView", "panorama_horizontal"),
            ViewOf<GroundsView>("Views/GroundsView", "layers"),
        }},
    };
}

Categories InfoViews() {
    return {
        {.HideCategoryName = true, .ViewTemplates = {
            ViewOf<LicensesView>("Views/LicensesView", "description"),
            ViewOf<LocalLogsView>("Views/LocalLogsView", "subject"),
            ViewOf<RemoteLogsView>("Views/RemoteLogsView", "visibility"),
        }},
    };
}

Categories DebugViews() {
    return {
        {.HideCategoryName = true, .ViewTemplates = {
            ViewOf<DebugView>("Views/DebugView", "build"),
            ViewOf<DebugActionsView>("Views/DebugActionsView", "code"),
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
    if (tabTemplate == "AnalyticsTab") return std::make_unique<AnalyticsTab>();
    if (tabTemplate == "HelpTab") return TabOf("Tabs/Help", HelpViews());
    if (tabTemplate == "InfoTab") return TabOf("Tabs/Info", InfoViews());
    if (tabTemplate == "DebugTab") return TabOf("Tabs/Debug", DebugViews());
    DebugConsole::LogWarning(LogScope::UI, Format("There is no tab named {0}", tabTemplate));
    return nullptr;
}

}  // namespace corvane
