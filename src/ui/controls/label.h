// The model of a text on screen.
#pragma once

#include "ui/controls/control.h"
#include "ui/text/rich_text.h"

namespace corvane {

class Label : public Control {
public:
    using Control::Control;

    // What can be read: without tags.
    const std::string& Text() const { return text.Get(); }
    // Shown letter for letter, whatever it holds.
    void SetText(std::string literal) { SetRichText(RichText::Literal(std::move(literal))); }
    void SetRichText(RichText content);

    // Absent while the layout's own colour is used.
    const std::optional<Color>& GetColor() const { return color.Get(); }
    void SetColor(std::optional<Color> value) { color.Set(value); }

private:
    Property<std::string> text{this, "text"};
    Property<std::string> markup{this, "markup"};
    Property<std::optional<Color>> color{this, "color"};
};

}  // namespace corvane
