// How the analytics print a share.
#pragma once

#include <string_view>

namespace corvane::AnalyticsConstants {

// The same in every language.
inline constexpr std::string_view ValueFormat = "{0:0.##}%";

}  // namespace corvane::AnalyticsConstants
