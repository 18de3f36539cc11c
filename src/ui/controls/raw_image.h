// The model of a picture that a camera or a video draws.
#pragma once

#include "ui/controls/control.h"

namespace corvane {

class RawImage : public Control {
public:
    using Control::Control;

    const std::shared_ptr<RenderTexture>& GetTexture() const { return texture.Get(); }
    void SetTexture(std::shared_ptr<RenderTexture> value) { texture.Set(std::move(value)); }

private:
    Property<std::shared_ptr<RenderTexture>> texture{this, "texture"};
};

}  // namespace corvane
