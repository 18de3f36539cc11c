/*
 * Copies text with control characters and Unicode line separators written as visible escapes, so
 * that it stays on one line. Tabs are kept as they are.
 */
#include "engine/text/printable_line.h"

#include <algorithm>

namespace corvane {
namespace {

struct Escape {
    std::string_view Text;
    std::string_view Written;
};

// What a text viewer takes for the end of a line, besides the control characters.
constexpr Escape LineSeparators[] = {{"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};

void AppendEscaped(std::string& text, unsigned char control) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    if (control == '\n') {
        text += "\\n";
    } else if (control == '\r') {
        text += "\\r";
    } else {
        text += "\\x";
        // The high half of the byte comes first: 0x1B is written with the digits 1 and B.
        text += Digits[control >> 4];
        text += Digits[control & 0xF];
    }
}

}  // namespace

std::string PrintableLine(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        // Unsigned, because bytes of UTF-8 sequences would be negative in a signed char and pass
        // for control characters below.
        const auto each = static_cast<unsigned char>(rest.front());
        // Separators take two or three bytes in UTF-8, none of which the test for control
        // characters would catch, so they are matched whole and first.
        const auto separator =
            std::ranges::find_if(LineSeparators, [&](const Escape& escape) { return rest.starts_with(escape.Text); });
        if (separator != std::end(LineSeparators)) {
            printable += separator->Written;
            rest.remove_prefix(separator->Text.size());
            continue;
        }
        if ((each < ' ' && each != '\t') || each == 0x7F) {
            AppendEscaped(printable, each);
        } else {
            printable += static_cast<char>(each);
        }
        rest.remove_prefix(1);
    }
    return printable;
}

}  // namespace corvane
