/*
 * Scans an authored text once from left to right and builds its plain and its styled form side by
 * side. Parse first turns written line-break escapes into real breaks, then offers each possible
 * tag to MarkupOfTag and sends everything else through Escape, one character at a time.
 * WithArgument uses the same Escape, so a tag inside an argument stays visible text.
 */
#include "ui/text/rich_text.h"

#include <cctype>
#include <optional>

#include "engine/text/format.h"
#include "ui/controls/control.h"

namespace corvane {
namespace {

// 17 characters, since sizeof also counts the closing null. It bounds the search for '>' after
// each '<'; a longer tag added to MarkupOfTag needs a longer limit here, or it stays text.
constexpr std::size_t LongestTag = sizeof("<color=#RRGGBBAA>") - 1;

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '\n': escaped += "<br>"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

std::optional<std::string> MarkupOfTag(std::string_view tag) {
    for (const auto shared : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "<br>"}) {
        if (tag == shared) return shared;
    }
    if (tag == "</color>") return "</font>";
    constexpr std::string_view ColorTag = "<color=";
    if (!tag.starts_with(ColorTag)) return std::nullopt;
    // Parse ends the tag at its '>', so the count cannot fall below zero: "<color=#FF0000>" has 15
    // characters, and less 7 and 1 that leaves the 7 of "#FF0000".
    const auto color = Color::FromHex(tag.substr(ColorTag.size(), tag.size() - ColorTag.size() - 1));
    if (!color) return std::nullopt;
    return "<font color=\"" + ToLayoutColor(*color) + "\">";
}

}  // namespace

RichText RichText::Parse(std::string_view authored) {
    const auto text = TextComponentExtensions::WithLineBreaks(authored);
    RichText result;
    bool hasTags = false;
    for (std::string_view rest = text; !rest.empty();) {
        const auto end = rest.front() == '<' ? rest.substr(0, LongestTag).find('>') : rest.npos;
        const auto tag = end == rest.npos ? std::nullopt : MarkupOfTag(rest.substr(0, end + 1));
        if (tag) {
            hasTags = true;
            result.Markup += *tag;
            if (*tag == "<br>") result.Plain += '\n';
        } else {
            result.Markup += Escape(rest.substr(0, 1));
            result.Plain += rest.front();
        }
        // An unknown tag gives up only its '<', so in "<<b>" the first '<' is text and "<b>" is
        // still found.
        rest.remove_prefix(tag ? end + 1 : 1);
    }
    if (!hasTags) result.Markup.clear();
    return result;
}

RichText RichText::WithArgument(std::string_view argument) const {
    return {Format(Plain, argument), Format(Markup, Escape(argument))};
}

std::string TextComponentExtensions::WithoutFormatting(std::string_view authored) {
    std::string line;
    for (const char character : RichText::Parse(authored).Plain) {
        // The cast is needed because isspace is undefined for negative values, which a byte beyond
        // ASCII can have as a char.
        if (!std::isspace(static_cast<unsigned char>(character))) {
            line += character;
        } else if (!line.ends_with(' ')) {
            line += ' ';
        }
    }
    return line;
}

std::string TextComponentExtensions::WithLineBreaks(std::string_view text) {
    std::string result;
    for (auto escape = text.find("\\n"); escape != text.npos; escape = text.find("\\n")) {
        result.append(text.substr(0, escape)) += '\n';
        text.remove_prefix(escape + 2);
    }
    return result.append(text);
}

}  // namespace corvane
