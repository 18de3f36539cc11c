/*
 * Translates between UTF-8 file names and escaped addresses. Encoding tries ISO-8859-1 first and
 * falls back to the UTF-8 bytes; decoding builds both readings side by side and drops the second
 * where the encoder would not have produced it. The results are UTF-8 text for the first reading
 * and the bare unescaped bytes for the second.
 */
#include "platform/http/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace corvane::Url {
namespace {

// Counted in bytes: 128 two-byte characters are already too long.
constexpr std::size_t MaxFileNameBytes = 255;

std::optional<std::string> ToLatin1(std::string_view utf8) {
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char lead = utf8[i];
        if (lead < 0x80) {
            latin1 += utf8[i];
        } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size() && (utf8[i + 1] & 0xC0) == 0x80) {
            // For C3 A9, the shifted lead ends in C0 and the second byte adds 29, which leaves E9
            // after the cast.
            latin1 += static_cast<char>(lead << 6 | (utf8[++i] & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return latin1;
}

// The reverse of ToLatin1 for one character: E9 becomes C3 A9.
void AppendLatin1(std::string& utf8, unsigned char character) {
    if (character >= 0x80) {
        utf8 += static_cast<char>(0xC0 | character >> 6);
        character = 0x80 | (character & 0x3F);
    }
    utf8 += static_cast<char>(character);
}

std::optional<unsigned char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    // Both digits must be read: "%4G" stops after the first and is then taken as plain text.
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
    return byte;
}

}  // namespace

bool IsHttp(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.size() <= MaxFileNameBytes &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

std::string_view LastSegment(std::string_view url) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is returned.
    return url.substr(url.rfind('/') + 1);
}

std::string PercentEncode(std::string_view bytes) {
    std::string encoded;
    for (const unsigned char c : bytes) {
        const bool unreserved = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        encoded += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string EncodeSegment(std::string_view name) {
    // "é" becomes "%E9", while "€", which ISO-8859-1 lacks, becomes "%E2%82%AC".
    return PercentEncode(ToLatin1(name).value_or(std::string(name)));
}

std::vector<std::string> DecodePath(std::string_view path) {
    std::string asLatin1, asUtf8;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (const auto byte = LeadingEscape(path.substr(i))) {
            AppendLatin1(asLatin1, *byte);
            asUtf8 += static_cast<char>(*byte);
            i += 2;
        } else {
            // Only a bare plus turns into a blank; "%2B" took the branch above and stays a plus.
            const char c = path[i] == '+' ? ' ' : path[i];
            asLatin1 += c;
            asUtf8 += c;
        }
    }
    // "%C3%A9" has one reading, since EncodeSegment would have written "é" as "%E9". "%E2%82%AC"
    // does not fit ISO-8859-1, so both readings are returned.
    if (ToLatin1(asUtf8)) return {asLatin1};
    return {asLatin1, asUtf8};
}

}  // namespace corvane::Url
