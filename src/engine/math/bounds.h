// A box along the axes.
#pragma once

#include "engine/math/math.h"

namespace corvane {

class JsonFields;

struct Bounds {
    Vector3 Center{0};
    // Half the size.
    Vector3 Extents{0};

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.f; }

    Bounds Including(const Bounds& other) const;
    // The smallest box around this one once it has been transformed.
    Bounds Transformed(const Matrix4& matrix) const;

    void Read(JsonFields& fields);
    bool operator==(const Bounds&) const = default;
};

}  // namespace corvane
