// The typeface of world-space text. Glyphs are drawn into an atlas of distance fields when they are first asked for.
#pragma once

#include <map>
#include <memory>

#include "engine/graphics/texture.h"
#include "engine/math/math.h"

namespace corvane {

// Lengths are in ems, from the pen on the base line, with Y up.
struct Glyph {
    Vector2 TopLeft{0};
    Vector2 Size{0};
    float Advance = 0;
    Vector2 UvMin{0};
    Vector2 UvMax{0};
};

class Font {
public:
    static constexpr float LineHeight = 1.25f;
    // From the top of a line down to its base line.
    static constexpr float Ascent = 0.99f;

    // Throws std::runtime_error when the font's file cannot be read.
    static Font& Get(bool bold);
    ~Font();

    // A question mark for a character that the font lacks or the atlas has no room for.
    const Glyph& GlyphOf(char32_t character);
    const std::shared_ptr<Texture>& Atlas() const { return atlas; }

private:
    struct Face;

    explicit Font(const char* file);

    const Glyph* Add(char32_t character);

    std::unique_ptr<Face> face;
    std::shared_ptr<Texture> atlas;
    std::map<char32_t, Glyph> glyphs;
    glm::ivec2 pen{0};
    int rowHeight = 0;
};

}  // namespace corvane
