// A text in the two forms that a label needs. Only authored texts are searched for tags: whatever comes from outside
// goes in as a literal or as an argument, and is shown letter for letter.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

struct RichText {
    std::string Plain;
    std::string Markup;  // For Qt's styled text. Empty if the text has no tags.

    static RichText Literal(std::string text) { return {std::move(text), {}}; }
    // Knows <b>, <i>, <u>, <br> and <color=#RRGGBB[AA]>, and the escape \n. Anything else is text.
    static RichText Parse(std::string_view authored);

    // Fills "{0}".
    RichText WithArgument(std::string_view argument) const;
};

namespace TextComponentExtensions {

// On one line, without tags, and with every run of white space as one blank.
std::string WithoutFormatting(std::string_view authored);
// Turns each backslash-n into a line break.
std::string WithLineBreaks(std::string_view text);

}  // namespace TextComponentExtensions
}  // namespace corvane
