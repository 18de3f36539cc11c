/*
 * Describes an image as one quad shared by all images and stretched to the rectangle, while
 * colour, texture, corners and fill go to the shader through the element's own material.
 */
#include "engine/graphics/canvas/canvas_image.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/primitives.h"

namespace corvane {

void CanvasImage::Read(JsonFields& fields) {
    CanvasElement::Read(fields);
    fields.Optional("texture", Texture);
    fields.Optional("cornerRadius", CornerRadius);
    fields.Optional("fillAmount", FillAmount);
    fields.Optional("fillMethod", FillMethod);
    fields.Optional("fillOrigin", FillOrigin);
}

DrawItem CanvasImage::Describe() {
    static const auto quad = Primitives::Quad();
    // At most half the shorter side: on 100 by 40 a radius of 30 becomes 20.
    const float radius = std::min({CornerRadius, Rect.Size.x / 2, Rect.Size.y / 2});
    material->SetColor("_BaseColor", Color);
    material->SetTexture("_BaseMap", Texture);
    material->SetVector("_Shape", {Rect.Size, radius, 0});
    material->SetVector("_Fill", {FillAmount, int(FillMethod), FillOrigin != 0, 0});
    // Scaled first, then moved to the rectangle's centre, which for size 100 by 100 and pivot (0,
    // 0) is (50, 50).
    const Matrix4 centred = glm::translate(Matrix4(1), Vector3(Rect.Min() + Rect.Size / 2.f, 0));
    return {.Mesh = quad, .Material = material, .Model = glm::scale(centred, Vector3(Rect.Size, 1))};
}

}  // namespace corvane
