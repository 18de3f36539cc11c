// The model of an icon or an image.
#pragma once

#include "ui/controls/control.h"

namespace corvane {

struct AssetFile;

class Picture : public Control {
public:
    using Control::Control;

    // The name of a Material icon ("wifi_off") or, if it holds a "." or a "/", an image file of the package. Empty
    // for nothing.
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string value);
    void SetSprite(const AssetFile& file);

    // Tints an icon. Absent while the layout's own colour is used.
    const std::optional<Color>& GetColor() const { return color.Get(); }
    void SetColor(std::optional<Color> value) { color.Set(value); }

private:
    std::string sprite;
    Property<std::string> icon{this, "icon"};
    Property<std::string> url{this, "url"};
    Property<std::optional<Color>> color{this, "color"};
};

}  // namespace corvane
