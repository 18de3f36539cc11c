/*
 * Turns a JSON description into live object trees. Instantiate builds each copy beneath a
 * temporary inactive object under the scene's root, then moves it to the parent that was asked
 * for. TreeBuilder first creates every object and attaches its components, queuing their fields,
 * and then lets the components read those fields. The description is only read, so all copies
 * start from the same data.
 */
#include "engine/scene/scene_template.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace corvane {
namespace {

// Builds a tree in two passes, so that a component can refer to objects and components that come after it.
class TreeBuilder final {
public:
    explicit TreeBuilder(JsonContext context) : context(std::move(context)) {}

    void Build(const Json& description, SceneObject& object) {
        Describe(JsonNode(description, context), object);
        for (auto& [component, fields] : unread) {
            // References are resolved from this object, so it has to be set before the component
            // reads.
            context.Object = &component->Object();
            component->Read(fields);
            // Has to follow Read, since a field counts as unknown when nobody has asked for it.
            fields.RejectUnknown();
        }
    }

private:
    static std::vector<JsonNode> ListOf(JsonFields& fields, std::string_view name) {
        const auto list = fields.Find(name);
        return list ? list->Elements() : std::vector<JsonNode>();
    }

    void Describe(const JsonNode& node, SceneObject& object) {
        object.SetName(JsonFields(node).Get("name").As<std::string>());
        // Authors know their objects by name, not by their place among the children.
        JsonFields fields(JsonNode(node.Value(), context, object.Name()));
        // The name was read through another JsonFields. Asking again here keeps RejectUnknown from
        // refusing it below.
        fields.Find("name");
        if (const auto active = fields.Find("active")) object.SetActive(active->As<bool>());
        if (const auto layer = fields.Find("layer")) {
            object.SetLayer(static_cast<int>(layer->AsInteger(0, SceneObject::LayerCount - 1)));
        }
        auto& transform = object.Transform();
        if (const auto position = fields.Find("position")) transform.SetLocalPosition(position->As<Vector3>());
        if (const auto rotation = fields.Find("rotation")) transform.SetLocalRotation(rotation->As<Quaternion>());
        if (const auto scale = fields.Find("scale")) transform.SetLocalScale(scale->As<Vector3>());
        // An object's own components are queued before those of its children, and are later read
        // in that order.
        for (const auto& component : ListOf(fields, "components")) AddComponent(JsonFields(component), object);
        for (const auto& child : ListOf(fields, "children")) Describe(child, object.CreateChild({}));
        fields.RejectUnknown();
    }

    void AddComponent(JsonFields fields, SceneObject& object) {
        const auto type = fields.Get("type").As<std::string>();
        auto component = Engine::Current().ComponentTypes().Create(type);
        if (!component) fields.Fail("type", "'" + type + "' is not a known component");
        if (const auto enabled = fields.Find("enabled")) component->SetEnabled(enabled->As<bool>());
        // The object owns the component from here on, and the queue keeps a plain pointer for the
        // second pass.
        unread.emplace_back(&object.Attach(std::move(component)), std::move(fields));
    }

    JsonContext context;
    std::vector<std::pair<Component*, JsonFields>> unread;
};

}  // namespace

SceneTemplate::SceneTemplate(std::string name, Json description, Assets assets)
    : Asset(std::move(name)), description(std::make_shared<Json>(std::move(description))), assets(std::move(assets)) {}

SceneObject& SceneTemplate::Instantiate(SceneObject& parent, Activity activity) const {
    // Built in a workshop of its own, where nothing runs and no reference can reach outside the copy.
    auto& workshop = parent.Scene().Root().CreateChild({}, Activity::Inactive);
    // Runs on success and on failure. If the build throws, the half-built copy goes too; after
    // SetParent the copy is no longer beneath the workshop and survives.
    const ScopeExit tidyUp([&] { workshop.Destroy(); });
    workshop.SetLayer(parent.Layer());
    auto& copy = workshop.CreateChild({});

    const auto findAsset = [this](const std::string& key) {
        const auto asset = assets.find(key);
        return asset == assets.end() ? nullptr : asset->second;
    };
    TreeBuilder({.Source = Name(), .FindAsset = findAsset}).Build(*description, copy);

    // Has to come before the move, or the copy could become active under an active parent.
    // Activity::Active changes nothing here, so a root described as inactive stays so.
    if (activity == Activity::Inactive) copy.SetActive(false);
    copy.SetParent(parent);
    return copy;
}

void SceneTemplate::Validate() const {
    Instantiate(Scene::Current().Root(), Activity::Inactive).Destroy();
}

// Looks at the raw JSON of the root alone, so it builds nothing and also works on a description
// that was never validated. The check for "type" comes first because reading a missing key of a
// const Json is undefined.
bool SceneTemplate::RootHasComponent(std::string_view typeName) const {
    const auto components = description->find("components");
    if (components == description->end()) return false;
    return std::ranges::any_of(*components, [&](const Json& component) {
        return component.contains("type") && component["type"] == typeName;
    });
}

}  // namespace corvane
