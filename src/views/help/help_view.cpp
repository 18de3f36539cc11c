/*
 * Builds the pages of the manual: HelpViews lists them by category, HelpPage wraps each in a
 * template, and the HelpView constructor turns its topics into text keys. Paths and topics are
 * plain strings that meet only when a key is put together, so a changed one must still match the
 * localized texts.
 */
#include "views/help/help_view.h"

namespace corvane {
namespace {

// The name comes first here, but ViewOf takes the icon before it; what follows the icon is in the
// order of the HelpView constructor. Nearly all the arguments are strings, so a swapped pair would
// still compile.
ViewTemplate HelpPage(std::string name, std::string icon, std::string localizedName, std::vector<std::string> topics) {
    return ViewOf<HelpView>("Views/HelpView", std::move(icon), std::move(name), std::move(localizedName),
                            std::move(topics));
}

}  // namespace

HelpView::HelpView(std::string name, std::string localizedName, const std::vector<std::string>& topics)
    : View(std::move(localizedName)) {
    SetName(std::move(name));
    std::vector<std::string> keys;
    keys.reserve(topics.size());
    // localizedName has been moved from by now, so the prefix is read back through
    // LocalizedName(): the topic "Why" of the calibration page gives
    // "Help/Tabs/QuickStart/Calibration/Why".
    for (const auto& topic : topics) keys.push_back(LocalizedName() + "/" + topic);
    sections.Set(std::move(keys));
}

std::vector<ViewCategoryData> HelpViews() {
    // clang-format off
    return {
        {.LocalizedCategoryName = "Help/Tabs/QuickStart", .CategorySprite = "school", .ViewTemplates = {
            HelpPage("QuickStartView", "flag", "Help/Tabs/QuickStart/QuickStart",
                     {"SwitchOn", "Connect", "Calibrate", "Present", "Viewer", "Finish"}),
            HelpPage("CalibrationView", "gps_fixed", "Help/Tabs/QuickStart/Calibration",
                     {"Why", "Prepare", "Run", "Adjust"}),
            HelpPage("SoftwareFaqView", "help_outline", "Help/Tabs/QuickStart/SoftwareFaq",
                     {"NoVehicle", "Version", "Content", "Gestures"}),
            HelpPage("HardwareFaqView", "devices_other", "Help/Tabs/QuickStart/HardwareFaq",
                     {"NotListed", "Drift", "Sound", "Firmware"}),
        }},
        {.LocalizedCategoryName = "Help/Tabs/Safety", .CategorySprite = "verified_user", .ViewTemplates = {
            HelpPage("SafetyView", "security", "Help/Tabs/Safety/Safety", {"Area", "Company", "Vehicle", "Health"}),
            HelpPage("ProductCareView", "opacity", "Help/Tabs/Safety/ProductCare",
                     {"Hygiene", "Lenses", "Charging", "Storage"}),
        }},
        {.LocalizedCategoryName = "Help/Tabs/Support", .CategorySprite = "forum", .ViewTemplates = {
            HelpPage("SupportView", "contact_support", "Help/Tabs/Support/Support", {"Restart", "Note", "Logs", "Contact"}),
        }},
    };
    // clang-format on
}

}  // namespace corvane
