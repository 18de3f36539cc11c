// Reads the numbers and dates of a preference file, which people also edit by hand. Each gives none for other text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/date_time.h"

namespace corvane::InvariantText {

// A sign, "," between thousands and an exponent are allowed; an integer may have a fraction of zero.
std::optional<int64_t> ParseInteger(std::string_view text);
// Only finite numbers.
std::optional<float> ParseFloat(std::string_view text);
// "MM/dd/yyyy" or "yyyy-MM-dd", optionally followed by "HH:mm" or "HH:mm:ss"; taken as local time.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace corvane::InvariantText
