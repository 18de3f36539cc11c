/*
 * Opens a typeface with FreeType and packs its glyphs into one atlas, row by row. GlyphOf answers
 * from the map; for a new character, Add renders the glyph, copies it to the pen's place and
 * stores its measures in ems.
 */
#include "engine/graphics/canvas/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace corvane {
namespace {

constexpr int AtlasSize = 1024;
constexpr int PixelsPerEm = 48;

}  // namespace

struct Font::Face {
    // Closes the faces opened from the library as well, so Handle needs no call of its own.
    ~Face() { FT_Done_FreeType(Library); }

    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
};

Font& Font::Get(bool bold) {
    if (bold) {
        static Font semiBold(CORVANE_FONT_FOLDER "/Inter-SemiBold.otf");
        return semiBold;
    }
    static Font regular(CORVANE_FONT_FOLDER "/Inter-Regular.otf");
    return regular;
}

Font::Font(const char* file)
    : face(std::make_unique<Face>()), atlas(std::make_shared<Texture>(AtlasSize, AtlasSize, Rgba8{})) {
    // FreeType returns 0 for success, so the chain stops at the first error. The question mark is
    // added here because GlyphOf falls back on it with at().
    if (FT_Init_FreeType(&face->Library) || FT_New_Face(face->Library, file, 0, &face->Handle) ||
        FT_Set_Pixel_Sizes(face->Handle, 0, PixelsPerEm) || !Add('?')) {
        throw std::runtime_error(fmt::format("The font {} cannot be read.", file));
    }
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
    const Glyph* added = Add(character);
    return added ? *added : glyphs.at('?');
}

const Glyph* Font::Add(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face->Handle, character);
    if (index == 0 || FT_Load_Glyph(face->Handle, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return nullptr;
    const FT_GlyphSlot slot = face->Handle->glyph;
    // The advance comes in 64ths of a pixel: 1536 / (64 * 48) is half an em.
    Glyph glyph{.Advance = float(slot->advance.x) / (64 * PixelsPerEm)};
    // The field is made from the bitmap: the one made from outlines has flaws where strokes overlap.
    if (slot->bitmap.width > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0) {
        const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
        // A glyph too wide for the rest of the row starts a new one below the tallest glyph so
        // far.
        if (pen.x + size.x > AtlasSize) pen = {0, pen.y + std::exchange(rowHeight, 0)};
        if (pen.y + size.y > AtlasSize) return nullptr;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                atlas->SetPixel(pen.x + x, pen.y + y, {.A = slot->bitmap.buffer[y * slot->bitmap.pitch + x]});
            }
        }
        glyph.TopLeft = Vector2(slot->bitmap_left, slot->bitmap_top) / float(PixelsPerEm);
        glyph.Size = Vector2(size) / float(PixelsPerEm);
        glyph.UvMin = Vector2(pen) / float(AtlasSize);
        glyph.UvMax = Vector2(pen + size) / float(AtlasSize);
        pen.x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    // Map nodes stay where they are as others are added, so the pointers that a TextLayout holds
    // remain valid.
    return &(glyphs[character] = glyph);
}

}  // namespace corvane
