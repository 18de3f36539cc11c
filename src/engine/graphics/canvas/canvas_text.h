// A text on a canvas, sharp at any distance.
#pragma once

#include <string>

#include "engine/graphics/canvas/canvas.h"
#include "engine/graphics/material.h"

namespace corvane {

class TextLayout;

enum class TextAlignment { Left, Center, Right };
CORVANE_ENUM_NAMES(TextAlignment, Left, Center, Right)
enum class VerticalTextAlignment { Top, Middle, Bottom };
CORVANE_ENUM_NAMES(VerticalTextAlignment, Top, Middle, Bottom)

class CanvasText final : public CanvasElement {
public:
    // What the text takes up, with its lines broken at the rectangle's width if it wraps.
    Vector2 PreferredSize() const;

    void Read(JsonFields& fields) override;
    DrawItem Describe() override;

    std::string Text;
    float FontSize = 32;
    bool Bold = false;
    bool Wraps = true;
    // Whether <color=#RRGGBB> and </color> tint what is between them. Leave it off for outside text.
    bool RichText = false;
    TextAlignment Alignment = TextAlignment::Center;
    VerticalTextAlignment VerticalAlignment = VerticalTextAlignment::Middle;

private:
    using Inputs = std::tuple<std::string, float, bool, bool, bool, TextAlignment, VerticalTextAlignment, CanvasRect>;

    TextLayout Layout() const;

    Inputs laidOut;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material = Material::Create(Shader::Get("CanvasText"));
};

}  // namespace corvane
