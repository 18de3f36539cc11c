// How a component of a template reads a Handle to another object or component of the same template.
#pragma once

#include "engine/json/json_reader.h"
#include "engine/scene/scene_object.h"

// "." is the component's own object. Any other text is an object's name or the end of its path ("DoorLeft/Handle"),
// looked for beneath the component's own object first, then beneath each ancestor in turn.
namespace corvane {

SceneObject& ReadObjectReference(const JsonNode& node);

template <class T>
void ReadJson(const JsonNode& node, Handle<T>& handle) {
    if (node.IsNull()) {
        handle = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        handle = ReadObjectReference(node);
    } else {
        handle = ReadObjectReference(node).GetComponent<T>();
        if (!handle) node.Fail("'" + node.As<std::string>() + "' lacks the component that this field needs");
    }
}

}  // namespace corvane
