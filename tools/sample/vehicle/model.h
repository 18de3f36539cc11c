// A vehicle as a tree of named parts, ready to be drawn or written.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "sample/geometry/mesh.h"
#include "sample/vehicle/materials.h"

namespace corvane::sample {

// Meshes and pivot are in the vehicle's space, whatever the parent.
struct Part {
    std::string Name;
    std::string Parent;
    vec3 Pivot{};
    // Only for parts without meshes and children. A positive pitch looks down.
    float Yaw = 0;
    float Pitch = 0;
    bool Occludes = true;
    bool Optional = false;  // An alternative to another part, which the show hides at first.
    std::map<Finish, Mesh> Meshes;

    void Add(Finish finish, const Mesh& mesh) { Append(Meshes[finish], mesh); }
    void AddBothSides(Finish finish, const Mesh& left) { Add(finish, BothSides(left)); }
};

struct Model {
    std::deque<Part> Parts;  // Parents first.

    Part& Add(Part part) { return Parts.emplace_back(std::move(part)); }
};

}  // namespace corvane::sample
