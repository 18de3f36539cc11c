// The rules by which a short label is fitted into a narrow place.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane::TextAutoFormatter {

inline constexpr float DefaultFontSizePercentage = 1;
inline constexpr float SmallFontSizePercentage = 0.85f;
inline constexpr float FontSizeReductionPercentagePerLine = 0.05f;

// The share of its font size that a text keeps when it needs that many lines.
float FontSizePercentage(int lineCount, int maxTextLineCount);

// Takes the text line by line, as it was wrapped. A word that was cut gets a hyphen and gives its last letter to the
// next line; a single letter at the end of a line moves to the next, unless it is an "&".
std::u32string Reflow(std::span<const std::u32string> lines);

}  // namespace corvane::TextAutoFormatter
