/*
 * Provides text helpers that work byte by byte. Multi-byte UTF-8 characters pass through trimming
 * and lower-casing unchanged, as both touch ASCII values only. DecodeText calls FromUtf16, and
 * that AppendUtf8, when a byte-order mark announces UTF-16.
 */
#include "core/utilities/string_extensions.h"

#include <algorithm>

namespace corvane::StringExtensions {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char LowerCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Each threshold reached adds a continuation byte of six bits. U+20AC needs two: the lead is 0xE0
// | 2 = 0xE2, then come 0x82 and 0xAC.
void AppendUtf8(std::string& text, char32_t code) {
    constexpr unsigned char LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int continuations = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(LeadBits[continuations] | code >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    const auto unitAt = [&](size_t offset) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[offset]);
        const auto second = static_cast<unsigned char>(bytes[offset + 1]);
        return isBigEndian ? first << 8 | second : second << 8 | first;
    };
    std::string text;
    // A last odd byte forms no unit and is dropped.
    for (size_t offset = 0; offset + 1 < bytes.size(); offset += 2) {
        char32_t code = unitAt(offset);
        // A high and a low surrogate make one character: D83D DE00 gives 0x10000 + (0x3D << 10 |
        // 0x200) = 0x1F600.
        if ((code & 0xFC00) == 0xD800 && offset + 3 < bytes.size() && (unitAt(offset + 2) & 0xFC00) == 0xDC00) {
            offset += 2;
            code = 0x10000 + ((code & 0x3FF) << 10 | (unitAt(offset) & 0x3FF));
        } else if ((code & 0xF800) == 0xD800) {
            code = 0xFFFD;  // Half a surrogate pair.
        }
        AppendUtf8(text, code);
    }
    return text;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // For blank text the search gives npos, which min cuts to the size; below, npos + 1 wraps to
    // 0.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerCase);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::string Replace(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result(text);
    // find matches an empty part at every position, so the loop below would not end.
    if (part.empty()) return result;
    // Resumes after the inserted text, so that replacing "a" with "aa" terminates.
    for (auto at = result.find(part); at != result.npos; at = result.find(part, at + replacement.size())) {
        result.replace(at, part.size(), replacement);
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // "a;;b" gives "a", "" and "b", the last of them added after the loop.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    parts.emplace_back(text);
    return parts;
}

std::string FirstFromSplit(std::string_view text, std::string_view separator) {
    return std::string(separator.empty() ? text : text.substr(0, text.find(separator)));
}

std::string LastFromSplit(std::string_view text, std::string_view separator) {
    // rfind places an empty separator at the end, which would yield empty text instead of the
    // whole.
    const size_t position = separator.empty() ? std::string_view::npos : text.rfind(separator);
    return std::string(position == std::string_view::npos ? text : text.substr(position + separator.size()));
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    // Without a mark the bytes are copied as they are, with no check that they are UTF-8.
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

}  // namespace corvane::StringExtensions
