/*
 * Lays out a text and keeps its mesh until an input of the layout changes.
 */
#include "engine/graphics/canvas/canvas_text.h"

#include "engine/graphics/canvas/text_layout.h"

namespace corvane {

Vector2 CanvasText::PreferredSize() const {
    return Layout().Size();
}

void CanvasText::Read(JsonFields& fields) {
    CanvasElement::Read(fields);
    fields.Optional("text", Text);
    fields.Optional("fontSize", FontSize);
    fields.Optional("bold", Bold);
    fields.Optional("wraps", Wraps);
    fields.Optional("richText", RichText);
    fields.Optional("alignment", Alignment);
    fields.Optional("verticalAlignment", VerticalAlignment);
}

DrawItem CanvasText::Describe() {
    // Every field that Layout or the mesh depends on must be listed here, or a change to it would
    // leave the old mesh on show. The colour is left out because it is set on the material at each
    // call, so a fade needs no new layout.
    const auto inputs = std::tie(Text, FontSize, Bold, Wraps, RichText, Alignment, VerticalAlignment, Rect);
    if (!mesh || inputs != laidOut) {
        laidOut = inputs;
        // Turns the enum values 0, 1 and 2 into the shares 0, 0.5 and 1.
        const Vector2 alignment = Vector2(int(Alignment), int(VerticalAlignment)) / 2.f;
        mesh = std::make_shared<Mesh>(Layout().ToMesh({Rect.Min().x, Rect.Max().y}, Rect.Size, alignment));
        material->SetTexture("_BaseMap", Font::Get(Bold).Atlas());
    }
    material->SetColor("_BaseColor", Color);
    return {.Mesh = mesh, .Material = material};
}

TextLayout CanvasText::Layout() const {
    // Without Wraps the width is 0 instead of the rectangle's, so PreferredSize does not depend on
    // Rect.
    return {Text, {FontSize, Bold, Wraps ? Rect.Size.x : 0, RichText}};
}

}  // namespace corvane
