// A picture or a plain panel on a canvas, of which only a share may be filled.
#pragma once

#include "engine/graphics/canvas/canvas.h"
#include "engine/graphics/material.h"

namespace corvane {

enum class FillMethod { Horizontal, Vertical, Radial };
CORVANE_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial)

class CanvasImage final : public CanvasElement {
public:
    void Read(JsonFields& fields) override;
    DrawItem Describe() override;

    // None shows the plain colour.
    std::shared_ptr<corvane::Texture> Texture;
    float CornerRadius = 0;
    float FillAmount = 1;
    corvane::FillMethod FillMethod = FillMethod::Horizontal;
    // 0 fills from the left, from the bottom or clockwise from the top; 1 fills the other way.
    int FillOrigin = 0;

private:
    std::shared_ptr<Material> material = Material::Create(Shader::Get("CanvasImage"));
};

}  // namespace corvane
