// Finding things in the scene tree, and keeping a list of items at a given length.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scene_template.h"

namespace corvane {

namespace TransformExtensions {

// Searches the ancestors, not the object itself.
template <class T>
T* GetComponentInParentChain(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetComponentInParent<T>() : nullptr;
}

// The component of the first direct child with exactly that name.
template <class T>
T* GetComponentOfChild(const SceneObject* object, std::string_view childName) {
    if (!object) return nullptr;
    for (const SceneObject* child : object->Children()) {
        if (child->Name() == childName) return child->GetComponent<T>();
    }
    return nullptr;
}

// Makes the parent's tree hold exactly `count` components T, by adding copies of the template or destroying the last.
template <class T>
std::vector<T*> InstantiateChildren(SceneObject& parent, const SceneTemplate& itemTemplate, size_t count) {
    std::vector<T*> items = parent.GetComponentsInChildren<T>(Search::IncludeInactive);
    while (items.size() < count) {
        T* item = itemTemplate.Instantiate(parent).GetComponent<T>();
        if (!item) throw std::invalid_argument("The template lacks the item's component");
        items.push_back(item);
    }
    for (; items.size() > count; items.pop_back()) items.back()->Object().Destroy();
    return items;
}

// Whether no later sibling is active, whatever the object's own state.
bool IsLastActiveChild(const SceneObject& object);
void DestroyAllChildren(SceneObject& object);

}  // namespace TransformExtensions

namespace PoolExtensions {

// Brings `items` to `count`, by taking from the pool or giving it the last ones.
template <class Pool, class Item>
std::vector<Item>& InstantiateItems(Pool& pool, std::vector<Item>& items, size_t count) {
    while (items.size() < count) items.push_back(pool.Get());
    for (; items.size() > count; items.pop_back()) pool.Release(std::move(items.back()));
    return items;
}

}  // namespace PoolExtensions
}  // namespace corvane
