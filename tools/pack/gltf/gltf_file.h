// One glTF file, as objects, meshes and materials of a bundle. What is wrong with it is thrown with the file's name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "pack/bundle_builder.h"

namespace tinygltf {
class Model;
struct Primitive;
}  // namespace tinygltf

namespace corvane {

class GltfFile {
public:
    struct SceneOptions {
        // Applied to the whole scene.
        Matrix4 Placement{1};
        // The asset key of a material's name.
        std::function<std::string(const std::string&)> MaterialKey;
        // Materials that must not share a renderer with others. Their triangles move to a child object.
        std::set<std::string> Isolated;
    };

    GltfFile(SourceFile file, BundleBuilder& bundle);
    ~GltfFile();

    // By name, which is made unique. The materials that `paint` names become car paint.
    std::map<std::string, Json> DescribeMaterials(const std::set<std::string>& paint);
    // The scene's top nodes, as the children of a template.
    Json DescribeScene(const SceneOptions& options);
    // The name of the material that serves primitives without one; the file does not name it.
    const std::string& UnnamedMaterial() const { return materialNames.back(); }
    // One line for each part of the file that the show leaves out.
    const std::vector<std::string>& Notes() const { return notes; }

    // The key of a node's mesh; none if no node of that name has one.
    std::optional<std::string> AddMeshOfNode(const std::string& nodeName);

private:
    using Primitives = std::vector<const tinygltf::Primitive*>;

    template <class Work>
    auto Reporting(Work work);

    void Load();
    // Walks the scene without recursion, so that any depth is told and none overflows the stack.
    void CheckNodeDepth() const;
    void TellSharedNames();
    void ChooseTextureSets();
    // Tells what of a painted material would be drawn otherwise than the file says.
    void CheckPaint(std::size_t index);
    std::string AddTexture(int index);
    // What an author calls a picture: its file, or its name within this one.
    std::string PictureName(int index) const;
    std::string AddMesh(int meshIndex, const Primitives& primitives);
    const std::string& MaterialNameOf(const tinygltf::Primitive& primitive) const;

    Json DescribeNodes(const std::vector<int>& indices, const Matrix4& placement, const SceneOptions& options);
    void AddRenderers(int meshIndex, Json& object, const SceneOptions& options);

    SourceFile file;
    BundleBuilder& bundle;
    std::unique_ptr<tinygltf::Model> model;
    std::vector<std::string> materialNames;
    // By material: the texture-coordinate set that its textures read, or -1 for one without textures.
    std::vector<int> textureSets;
    // The names that several materials have, with those materials.
    std::map<std::string, std::string> sharedNames;
    std::set<int> describedNodes;
    std::vector<std::string> notes;
};

}  // namespace corvane
