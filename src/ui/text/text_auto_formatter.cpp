/*
 * Computes the smaller font size for a label with too many lines, and joins wrapped lines into one
 * text with hyphens and moved breaks.
 */
#include "ui/text/text_auto_formatter.h"

#include <algorithm>

namespace corvane::TextAutoFormatter {
namespace {

// Keeps an absurdly long text from shrinking to nothing.
constexpr float SmallestPercentage = 0.4f;

}  // namespace

float FontSizePercentage(int lineCount, int maxTextLineCount) {
    const int excess = lineCount - maxTextLineCount;
    if (excess <= 0) return DefaultFontSizePercentage;
    // With room for 2 lines, 4 lines give 0.85 - 0.05 * 2 = 0.75.
    return std::max(SmallestPercentage, SmallFontSizePercentage - FontSizeReductionPercentagePerLine * excess);
}

std::u32string Reflow(std::span<const std::u32string> lines) {
    // Counts from the current character to the end of the whole text, so the very last one never
    // gets a hyphen.
    std::size_t remaining = 0;
    for (const auto& line : lines) remaining += line.size();

    std::u32string result;
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i, --remaining) {
            const char32_t current = line[i];
            if (i > 0) {
                const char32_t previous = line[i - 1];
                const bool isLast = i + 1 == line.size();
                // A line that ends without a blank was cut inside a word: "Configur" and "ation"
                // become "Configu-", a break and "ration".
                if (isLast && previous != U'-' && current != U' ' && current != U'-' && remaining > 2) {
                    result += U"-\n";
                } else if (current != U'&' && previous == U' ' &&
                           (isLast || (i + 2 == line.size() && line.back() == U' '))) {
                    result += U'\n';
                }
            }
            result += current;
        }
    }
    return result;
}

}  // namespace corvane::TextAutoFormatter
