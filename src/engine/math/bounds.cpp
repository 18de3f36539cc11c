/*
 * Boxes are joined through their corners and transformed through centre and half size.
 */
#include "engine/math/bounds.h"

#include "engine/json/json_reader.h"

namespace corvane {

Bounds Bounds::Including(const Bounds& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result{Vector3(matrix * Vector4(Center, 1))};
    // Sums the reach of each box axis without its sign: extents (1, 2, 3) turned 90 degrees about
    // Z become (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) result.Extents += glm::abs(Vector3(matrix[axis])) * Extents[axis];
    return result;
}

void Bounds::Read(JsonFields& fields) {
    fields.Optional("center", Center);
    fields.Required("extents", Extents);
}

}  // namespace corvane
