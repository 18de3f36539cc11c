/*
 * Sends a sprite's name to either the icon or the url property and empties the other, so a layout
 * never has both.
 */
#include "ui/controls/picture.h"

#include "engine/assets/asset.h"

namespace corvane {

void Picture::SetSprite(const AssetFile& file) {
    SetSprite(file ? std::filesystem::absolute(file.Path).string() : std::string());
}

void Picture::SetSprite(std::string value) {
    sprite = std::move(value);
    const bool isFile = sprite.find_first_of("./") != sprite.npos;
    icon.Set(isFile ? "" : sprite);
    url.Set(isFile ? "image://package/" + sprite : "");
}

}  // namespace corvane
