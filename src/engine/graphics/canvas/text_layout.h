// Breaks a text into lines and turns them into quads.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/canvas/font.h"
#include "engine/graphics/mesh.h"

namespace corvane {

struct TextStyle {
    float FontSize = 32;
    bool Bold = false;
    // Lines are broken at this width; 0 breaks them only where the text does.
    float WrapWidth = 0;
    // Whether <color=#RRGGBB> and </color> tint what is between them.
    bool RichText = false;
};

class TextLayout {
public:
    // Bytes that are not UTF-8 show as question marks.
    TextLayout(std::string_view text, const TextStyle& style);

    Vector2 Size() const;
    // The text inside a rectangle. The alignment runs from (0, 0) for top left to (1, 1) for bottom right.
    MeshData ToMesh(Vector2 topLeft, Vector2 size, Vector2 alignment) const;

private:
    struct Letter {
        const corvane::Glyph* Glyph;
        Vector4 Tint;
        bool IsSpace;
    };
    using Line = std::vector<Letter>;

    float WidthOf(const Line& line) const;
    void Append(const Letter& letter);

    TextStyle style;
    std::vector<Line> lines{1};
};

}  // namespace corvane
