/*
 * Checks the siblings that follow an object, and destroys an object's direct children.
 */
#include "core/scene/transform_extensions.h"

#include <algorithm>

namespace corvane::TransformExtensions {

bool IsLastActiveChild(const SceneObject& object) {
    if (!object.Parent()) return true;
    const std::vector<SceneObject*> siblings = object.Parent()->Children();
    // The search starts one past the object, so a last child gives an empty range and true.
    return std::ranges::none_of(std::ranges::find(siblings, &object) + 1, siblings.end(), &SceneObject::IsActiveSelf);
}

void DestroyAllChildren(SceneObject& object) {
    for (SceneObject* child : object.Children()) child->Destroy();
}

}  // namespace corvane::TransformExtensions
