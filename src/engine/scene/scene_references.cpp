/*
 * Finds the object that a path in authored data means, nearest first: it searches the tree of the
 * starting object, then that of each parent in turn, and stops before the scene's root.
 */
#include "engine/scene/scene_references.h"

#include "engine/scene/scene.h"

namespace corvane {
namespace {

bool PathEndsWith(const SceneObject& object, std::string_view path) {
    if (path.empty() || !path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    // Only whole names count: "BackDoor" ends with "Door", but leaves "Back" without a slash and
    // so does not match.
    return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace

SceneObject& ReadObjectReference(const JsonNode& node) {
    const auto path = node.As<std::string>();
    auto* const start = node.Context().Object;
    if (start && path == ".") return *start;

    for (auto* scope = start; scope && scope != &scope->Scene().Root(); scope = scope->Parent()) {
        auto matches = scope->Tree();
        std::erase_if(matches, [&](const SceneObject* object) { return !PathEndsWith(*object, path); });
        if (matches.size() > 1) node.Fail("several objects are named '" + path + "'");
        if (!matches.empty()) return *matches.front();
    }
    node.Fail("there is no object '" + path + "'");
}

}  // namespace corvane
