/*
 * Sets the markup and the plain text from one RichText, so they match.
 */
#include "ui/controls/label.h"

namespace corvane {

void Label::SetRichText(RichText content) {
    markup.Set(std::move(content.Markup));
    text.Set(std::move(content.Plain));
}

}  // namespace corvane
