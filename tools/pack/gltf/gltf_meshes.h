// Reads glTF geometry into the engine's space. Whatever is unsound is thrown as std::runtime_error.
#pragma once

#include <vector>

#include "engine/graphics/mesh.h"

namespace tinygltf {
class Model;
struct Primitive;
}  // namespace tinygltf

namespace corvane {

// glTF is right-handed. Negating X keeps a model's nose on +Z and its right side on its right.
inline Vector3 FromGltfSpace(Vector3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// One sub-mesh for each primitive. `textureSets` names the attribute of each primitive's texture coordinates.
MeshData ReadGltfMesh(const tinygltf::Model& model, const std::vector<const tinygltf::Primitive*>& primitives,
                      const std::vector<std::string>& textureSets);

// The element that a glTF index refers to.
template <class T>
const T& GltfElement(const std::vector<T>& elements, int index, const std::string& what) {
    if (index < 0 || index >= std::ssize(elements))
        throw std::runtime_error("there is no " + what + " " + std::to_string(index));
    return elements[index];
}

}  // namespace corvane
