// Which tabs the operator screen has, and which views each holds. Their order and icons are in settings/ui.json.
#pragma once

#include <memory>
#include <string_view>

namespace corvane {

class Tab;

// Null for a name that is not a tab's, and for a tab without views.
std::unique_ptr<Tab> CreateOperatorTab(std::string_view tabTemplate);

}  // namespace corvane
