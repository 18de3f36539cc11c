// A node of the scene tree, which owns its components and its children. Keep a Handle to one, not a pointer: pointers
// and references stay usable only until the end of the frame in which it is destroyed.
// To set a tree up before any of it runs, create its top inactive and activate it last.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace corvane {

class Scene;

enum class Activity { Active, Inactive };
enum class Search { ActiveOnly, IncludeInactive };

class SceneObject final : public LifetimeOwner {
public:
    static constexpr int LayerCount = 32;

    ~SceneObject() override;

    corvane::Scene& Scene() const { return scene; }
    corvane::Transform& Transform() const { return *transform; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // A new child starts on its parent's layer.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    // Disables and destroys the whole tree at once.
    void Destroy();

    SceneObject* Parent() const { return parent; }
    std::vector<SceneObject*> Children() const;
    SceneObject& CreateChild(std::string childName, Activity activity = Activity::Active);
    // Keeps the local position, rotation and scale, and becomes the last child.
    void SetParent(SceneObject& newParent);
    // Counts the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    // The first child of that name, or a deeper object by a path such as "Body/Door".
    SceneObject* Find(std::string_view path) const;
    // This object, then its descendants, depth first.
    std::vector<SceneObject*> Tree(Search search = Search::IncludeInactive);

    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    // T may be any base of the component, an interface too.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    // These three search the object itself too.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const auto* object : Tree(search)) object->Collect(matches);
        return matches;
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) {
        const auto matches = GetComponentsInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        auto* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

private:
    friend Component;
    friend corvane::Scene;

    SceneObject(corvane::Scene& scene, SceneObject* parent, std::string name, Activity activity);

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    void AppendTree(std::vector<SceneObject*>& objects, Search search);
    bool ShouldBeActive() const;
    void ApplyActivity();
    void Remove(Component& component);
    std::unique_ptr<SceneObject> Detach();

    corvane::Scene& scene;
    SceneObject* parent;
    std::string name;
    int layer;
    bool isActiveSelf;
    bool isDestroyed = false;
    bool isActiveInHierarchy = ShouldBeActive();
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    corvane::Transform* transform = nullptr;
};

}  // namespace corvane
