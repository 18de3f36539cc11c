// A behaviour or a property of a scene object.
#pragma once

#include "engine/lifetime/handle.h"

namespace corvane {

class JsonFields;
class SceneObject;
class Transform;

// A component's life cycle, in order:
//
//   OnCreated    once, when its object is first active; the other components of that tree exist by then
//   OnEnabled    whenever it becomes enabled on an active object
//   Start        once, before its first Update and before the next publication of the store
//   Update       every frame while it is enabled; LateUpdate follows after the tweens
//   OnDisabled   whenever it stops being enabled, also just before it is destroyed
//   OnDestroyed  once, if it was created; its Lifetime ends right after
//
// What these throw is logged. The constructor runs before the component has an object.
class Component : public LifetimeOwner {
public:
    SceneObject& Object() const { return *object; }
    corvane::Transform& Transform() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isLive; }

    // Takes this component off its object.
    void Destroy();

    // Takes the authored fields from a template. All objects and components of the template exist, but none has been
    // created, and the packer calls this too: read and check, and leave everything else to OnCreated.
    virtual void Read(JsonFields&) {}

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Scene;
    friend SceneObject;

    void CreateIfDue();
    void EnableOrDisable();
    void NotifyDestroyed();

    SceneObject* object = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isLive = false;
    bool isDestroyed = false;
};

}  // namespace corvane
