/*
 * Turns UTF-8 text into lines of letters, then into one quad for each visible letter. The
 * constructor takes tags and characters off the front of the text and passes letters to Append,
 * which wraps as it goes. Size and ToMesh only read the finished lines.
 */
#include "engine/graphics/canvas/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace corvane {
namespace {

char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence: 0xE2 is 11100010, so
    // three bytes, of which the first keeps its low four bits.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return '?';
    char32_t character = first & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks a sequence is not taken, so it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

bool TakeColorTag(std::string_view& text, Vector4& tint) {
    constexpr std::string_view Open = "<color=#", Close = "</color>";
    constexpr std::size_t End = Open.size() + 6;
    if (text.starts_with(Close)) {
        text.remove_prefix(Close.size());
        tint = Vector4(1);
        return true;
    }
    if (!text.starts_with(Open) || text.size() <= End || text[End] != '>') return false;
    unsigned rgb = 0;
    // Six digits must all be read; otherwise the tag stays in the text and is shown.
    if (std::from_chars(&text[Open.size()], &text[End], rgb, 16).ptr != &text[End]) return false;
    text.remove_prefix(End + 1);
    tint = Vector4(rgb >> 16, rgb >> 8 & 255, rgb & 255, 255) / 255.f;
    return true;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style(style) {
    Font& font = Font::Get(style.Bold);
    Vector4 tint(1);
    while (!text.empty()) {
        if (style.RichText && TakeColorTag(text, tint)) continue;
        const char32_t character = TakeCharacter(text);
        if (character == '\n') lines.emplace_back();
        // Control characters, the line break among them, get no letter.
        if (character >= ' ') Append({&font.GlyphOf(character), tint, character == ' '});
    }
}

void TextLayout::Append(const Letter& letter) {
    Line& line = lines.back();
    line.push_back(letter);
    if (style.WrapWidth <= 0 || letter.IsSpace || line.size() == 1 || WidthOf(line) <= style.WrapWidth * 1.001f) return;

    // The last word moves down; a word that fills the line alone is broken.
    const auto space = std::find_if(line.rbegin(), line.rend(), [](const Letter& each) { return each.IsSpace; });
    // The base of the reverse iterator is the letter after the last space: when the d of "ab cd"
    // overflows, "cd" moves down and "ab" stays.
    const auto word = space == line.rend() ? line.end() - 1 : space.base();
    Line next(word, line.end());
    line.erase(word, line.end());
    while (!line.empty() && line.back().IsSpace) line.pop_back();
    lines.push_back(std::move(next));
}

float TextLayout::WidthOf(const Line& line) const {
    float ems = 0;
    for (const Letter& letter : line) ems += letter.Glyph->Advance;
    return ems * style.FontSize;
}

Vector2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, WidthOf(line));
    return {width, float(lines.size()) * Font::LineHeight * style.FontSize};
}

MeshData TextLayout::ToMesh(Vector2 topLeft, Vector2 size, Vector2 alignment) const {
    MeshData mesh;
    // Y points up, so the spare height is subtracted. One line of size 32 is 40 high; in the
    // middle of a height of 100 it starts 30 below the top.
    float baseLine = topLeft.y - (size.y - Size().y) * alignment.y - Font::Ascent * style.FontSize;
    for (const Line& line : lines) {
        Vector2 pen(topLeft.x + (size.x - WidthOf(line)) * alignment.x, baseLine);
        for (const auto& [glyph, tint, isSpace] : line) {
            const Vector2 from = pen + glyph->TopLeft * style.FontSize;
            const Vector2 to = from + glyph->Size * Vector2(style.FontSize, -style.FontSize);
            pen.x += glyph->Advance * style.FontSize;
            // The pen has moved already, so a space takes up width without a quad.
            if (isSpace) continue;
            mesh.AddQuad({Vector3(from, 0), {to.x, from.y, 0}, Vector3(to, 0), {from.x, to.y, 0}}, glyph->UvMin,
                         glyph->UvMax);
            mesh.Colors.insert(mesh.Colors.end(), 4, tint);
        }
        baseLine -= Font::LineHeight * style.FontSize;
    }
    return mesh;
}

}  // namespace corvane
