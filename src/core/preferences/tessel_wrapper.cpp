/*
 * Stores a list as one joined string, so SetList and GetList must use the same separator.
 */
#include "core/preferences/tessel_wrapper.h"

#include <fmt/format.h>

#include "core/preferences/tessel.h"
#include "core/utilities/string_extensions.h"

namespace corvane::TesselWrapper {

void SetList(const PreferenceKey& key, const std::vector<std::string>& values) {
    std::vector<std::string> items = values;
    // Left in, a ";" would split the item on reading; "a;b" is stored as "ab".
    for (std::string& item : items) std::erase(item, ';');
    Tessel::SetString(key, fmt::to_string(fmt::join(items, ";")));
}

std::vector<std::string> GetList(const PreferenceKey& key) {
    std::vector<std::string> items = StringExtensions::Split(Tessel::GetString(key, ""), ';');
    // Splitting empty text yields one empty part, which this removes.
    std::erase_if(items, StringExtensions::IsBlank);
    return items;
}

}  // namespace corvane::TesselWrapper
