#include "core/geometry/pose3d.h"

#include "engine/text/format.h"

namespace corvane {

std::string SerializableQuaternion::ToString() const {
    return Format("({0}, {1}, {2}, {3})", X, Y, Z, W);
}

std::string Pose3D::ToString() const {
    return Format("Position: ({0:F2}, {1:F2}, {2:F2}), Rotation: {3}", Position.x, Position.y, Position.z, Rotation);
}

}  // namespace corvane
