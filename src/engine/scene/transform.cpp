/*
 * Derives world values by walking up the chain of parents, and turns world values into local ones
 * before storing them. World matrices are cached against one move counter common to all
 * transforms, so a change to any of them makes every cached matrix stale.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace corvane {

Quaternion Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * rotation : rotation;
}

Vector3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * scale : scale;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    // Takes the parent's turn out of the value: 90 degrees under a parent turned 30 about the same
    // axis is stored as 60. The conjugate is the inverse only for unit quaternions, hence the
    // normalizing.
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(Parent()->Rotation()) * value : value));
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Matrix4 Transform::LocalMatrix() const {
    const auto axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Transform::LocalToWorld() const {
    if (worldMoves != moves) {
        world = Parent() ? Parent()->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldMoves = moves;
    }
    return world;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const auto inParent = position + rotation * (scale * local);
    return Parent() ? Parent()->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const auto inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    auto local = glm::conjugate(rotation) * (inParent - position);
    // Undoes the scale last, as TransformPoint applies it first: 6 at scale 2 gives 3. An axis
    // scaled to zero has no inverse and gives 0.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

const Transform* Transform::Parent() const {
    const auto* parent = Object().Parent();
    return parent ? &parent->Transform() : nullptr;
}

}  // namespace corvane
