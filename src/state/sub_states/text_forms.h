// Helps the sub-states write their lists into log lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

template <class Text = std::identity>
std::string JoinTexts(const auto& items, Text text = {}, std::string_view separator = ", ") {
    std::string joined;
    for (std::string_view gap; const auto& item : items) {
        joined.append(gap).append(std::invoke(text, item));
        gap = separator;
    }
    return joined;
}

}  // namespace corvane
