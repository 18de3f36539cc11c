// Small operations on UTF-8 texts. Letter case and white space are those of ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::StringExtensions {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Every occurrence; an empty part occurs nowhere.
std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);

// Keeps empty parts, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// What stands before the first, or after the last, separator; the whole text if it has none.
std::string FirstFromSplit(std::string_view text, std::string_view separator);
std::string LastFromSplit(std::string_view text, std::string_view separator);

// A file's bytes as UTF-8. A byte-order mark is dropped, and honoured if it says UTF-16.
std::string DecodeText(std::string_view bytes);

}  // namespace corvane::StringExtensions
