// Where a scene object is, relative to its parent and in the world. The first component of every object.
#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace corvane {

class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return position; }
    Quaternion LocalRotation() const { return rotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(rotation); }
    Vector3 LocalScale() const { return scale; }
    void SetLocalPosition(Vector3 value) { Move(position, value); }
    void SetLocalRotation(Quaternion value) { Move(rotation, value); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 value) { Move(scale, value); }

    Vector3 Position() const { return TransformPoint(Vector3(0)); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    // Exact unless a rotated object has an unevenly scaled ancestor.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);
    void LookAt(Vector3 point, Vector3 up = Directions::Up) { SetRotation(LookRotation(point - Position(), up)); }

    Vector3 Right() const { return Rotation() * Directions::Right; }
    Vector3 Up() const { return Rotation() * Directions::Up; }
    Vector3 Forward() const { return Rotation() * Directions::Forward; }

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend SceneObject;

    const Transform* Parent() const;
    template <class T>
    void Move(T& field, T value) {
        if (field != value) field = value, Moved();
    }
    // Whatever moves, world matrices are worked out afresh: most frames move nothing, and each matrix is asked for
    // by the camera and by every descendant's.
    static void Moved() { ++moves; }

    static inline std::uint64_t moves = 0;

    Vector3 position{0};
    Quaternion rotation = NoRotation;
    Vector3 scale{1};
    mutable Matrix4 world{1};
    mutable std::uint64_t worldMoves = ~std::uint64_t(0);
};

}  // namespace corvane
