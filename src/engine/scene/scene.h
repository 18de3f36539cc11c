// The tree of all objects, and the stepping of their components.
#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace corvane {

class Scene final {
public:
    Scene();

    // The scene of the current engine.
    static Scene& Current();

    SceneObject& Root() { return *root; }

    // Changes whenever a component starts or stops being active and enabled, or an object moves in the tree or to
    // another layer: what was gathered from the tree under an earlier number may be used again under the same one.
    std::uint64_t Revision() const { return revision; }

private:
    friend Component;
    friend class Engine;
    friend SceneObject;

    void StartNewComponents();
    void Update() { Step(&Component::Update); }
    void LateUpdate() { Step(&Component::LateUpdate); }
    void Step(void (Component::*step)());
    void Clear();

    void StartLater(Component& component);
    void FreeLater(std::unique_ptr<LifetimeOwner> destroyed) { graveyard.push_back(std::move(destroyed)); }
    void FreeDestroyed();
    void Rearranged() { ++revision; }

    std::vector<Handle<Component>> waitingToStart;
    std::vector<Handle<Component>> started;
    std::vector<std::unique_ptr<LifetimeOwner>> graveyard;
    std::unique_ptr<SceneObject> root;
    std::uint64_t revision = 0;
};

}  // namespace corvane
