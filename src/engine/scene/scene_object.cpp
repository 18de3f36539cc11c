/*
 * Keeps the tree of objects, whose vectors own the components and children, and carries changes of
 * activity down to the components. SetActive, SetParent and Destroy first change the state and
 * then call ApplyActivity, which gathers who is affected before it runs callbacks. What is
 * destroyed leaves its owner for the scene's graveyard, so pointers held further up the call stack
 * stay usable for a while.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/scene/scene.h"

namespace corvane {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto owner = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    auto taken = std::move(*owner);
    owners.erase(owner);
    return taken;
}

}  // namespace

// isActiveInHierarchy is initialised by ShouldBeActive, which reads parent, isActiveSelf and
// isDestroyed, so the header has to declare it after those three.
SceneObject::SceneObject(corvane::Scene& scene, SceneObject* parent, std::string name, Activity activity)
    : scene(scene),
      parent(parent),
      name(std::move(name)),
      layer(parent ? parent->layer : 0),
      isActiveSelf(activity == Activity::Active) {
    transform = &AddComponent<corvane::Transform>();
}

SceneObject::~SceneObject() {
    // Last made, first freed: later things may refer to earlier ones.
    while (!children.empty()) TakeOut(children, *children.back());
    while (!components.empty()) TakeOut(components, *components.back());
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LayerCount) throw std::out_of_range("There is no such layer");
    if (std::exchange(layer, value) != value) scene.Rearranged();
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    ApplyActivity();
}

void SceneObject::Destroy() {
    if (isDestroyed) return;
    if (!parent) throw std::logic_error("The scene's root cannot be destroyed");

    // Marked first, so that ShouldBeActive turns false throughout and callbacks can no longer add
    // children or components anywhere in the tree.
    for (auto* object : Tree()) object->isDestroyed = true;
    ApplyActivity();
    // All are told before any lifetime ends, so that they can still reach each other.
    for (auto* component : GetComponentsInChildren<Component>(Search::IncludeInactive) | std::views::reverse) {
        component->NotifyDestroyed();
    }
    for (auto* object : Tree()) {
        for (auto* component : object->GetComponents<Component>()) component->EndLifetime();
        object->EndLifetime();
    }
    scene.FreeLater(Detach());
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> objects;
    objects.reserve(children.size());
    for (const auto& child : children) objects.push_back(child.get());
    return objects;
}

SceneObject& SceneObject::CreateChild(std::string childName, Activity activity) {
    if (isDestroyed) throw std::logic_error("'" + name + "' has been destroyed");
    return *children.emplace_back(new SceneObject(scene, this, std::move(childName), activity));
}

void SceneObject::SetParent(SceneObject& newParent) {
    // Moving an object below itself would cut a cycle loose from the tree. The root fails this
    // test too, as its whole scene lies within it.
    if (isDestroyed || newParent.isDestroyed || newParent.IsWithin(*this)) {
        throw std::logic_error("'" + name + "' cannot become a child of '" + newParent.name + "'");
    }
    auto self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    scene.Rearranged();
    // Has to follow the change of parent, whose activity it reads.
    ApplyActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // For "Body/Door" this takes the first child named Body and looks for Door in that one only,
    // even if a second Body has it.
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

std::vector<SceneObject*> SceneObject::Tree(Search search) {
    std::vector<SceneObject*> objects;
    AppendTree(objects, search);
    return objects;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (isDestroyed) throw std::logic_error("'" + name + "' has been destroyed");
    // Refers to the component, not to its place in the vector, which may move when OnCreated
    // attaches more.
    auto& attached = *components.emplace_back(std::move(component));
    attached.object = this;
    attached.CreateIfDue();
    attached.EnableOrDisable();
    return attached;
}

void SceneObject::AppendTree(std::vector<SceneObject*>& objects, Search search) {
    objects.push_back(this);
    for (const auto& child : children) {
        // Goes by the child's own switch, because ApplyActivity calls this while
        // isActiveInHierarchy is still out of date.
        if (child->isActiveSelf || search == Search::IncludeInactive) child->AppendTree(objects, search);
    }
}

bool SceneObject::ShouldBeActive() const {
    return isActiveSelf && !isDestroyed && (!parent || parent->isActiveInHierarchy);
}

void SceneObject::ApplyActivity() {
    if (isActiveInHierarchy == ShouldBeActive()) return;
    std::vector<Component*> affected;
    for (auto* object : Tree(Search::ActiveOnly)) {
        // Tree lists parents before children, so the parent's new state is already there to be
        // read.
        object->isActiveInHierarchy = object->ShouldBeActive();
        object->Collect(affected);
    }
    // Both steps look at the state of the moment, so a component may switch or destroy objects meanwhile.
    for (auto* component : affected) component->CreateIfDue();
    // A separate pass lets OnEnabled reach components that OnCreated has already set up.
    for (auto* component : affected) component->EnableOrDisable();
}

void SceneObject::Remove(Component& component) {
    scene.FreeLater(TakeOut(components, component));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    corvane::Transform::Moved();
    // Needs a parent, so Destroy and SetParent turn the root away before they come here.
    return TakeOut(std::exchange(parent, nullptr)->children, *this);
}

}  // namespace corvane
