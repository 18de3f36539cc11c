// The description of an object tree, from which any number of independent copies are made.
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace corvane {

// A template is written as:
//
//   {"name": "Door", "active": true, "layer": 0, "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Spawnable", "enabled": true, ...the component's own fields}], "children": [...]}
//
// Only the name is required. Components come from the engine's ComponentRegistry and read their own fields, in which
// assets are named by their keys and the tree's other objects as scene_references.h tells.
class SceneTemplate final : public Asset {
public:
    using Assets = std::map<std::string, std::shared_ptr<Asset>>;

    // Checks nothing yet, so it may be called on any thread. The name stands for the template in error messages.
    SceneTemplate(std::string name, Json description, Assets assets = {});

    // Throws JsonError, and leaves nothing behind, if the description is wrong.
    // An inactive copy can be placed and set up before any of its components runs.
    SceneObject& Instantiate(SceneObject& parent, Activity activity = Activity::Active) const;

    // Throws what Instantiate would, without running any component.
    void Validate() const;

    bool RootHasComponent(std::string_view typeName) const;
    const Json& Description() const { return *description; }
    // The meshes, pictures and materials that its copies share, by their keys.
    const Assets& SharedAssets() const { return assets; }

private:
    std::shared_ptr<const Json> description;
    Assets assets;
};

}  // namespace corvane
