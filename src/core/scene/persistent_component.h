// Base of a component of which only one may exist. It moves to the top of the scene, where it outlives the tree that
// brought it; a second one destroys its own object.
#pragma once

#include "engine/scene/scene.h"

namespace corvane {

template <class T>
class PersistentComponent : public Component {
protected:
    void OnCreated() override {
        if (instance) return Object().Destroy();
        instance = static_cast<T&>(*this);
        Object().SetParent(Object().Scene().Root());
    }

private:
    static inline Handle<T> instance;
};

}  // namespace corvane
