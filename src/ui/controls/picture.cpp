#include "ui/controls/picture.h"

namespace corvane {

void Picture::SetSprite(std::string value) {
    sprite = std::move(value);
    const bool isFile = sprite.find_first_of("./") != sprite.npos;
    icon.Set(isFile ? "" : sprite);
    url.Set(isFile ? "image://package/" + sprite : "");
}

}  // namespace corvane
