/*
 * Turns an authored model into a JSON object tree and puts the assets it names into the bundle of
 * the shared ModelContext. A ModelBuilder gathers the includes when constructed; Build then
 * registers the materials, describes the glTF scene if there is one, and lets the includes and
 * last the model itself amend the tree. Materials come first because amendments refer to them by
 * keys that the bundle must already hold. Templates run through a further ModelBuilder on the same
 * context, so their assets land in the same bundle.
 */
#include "pack/model_builder.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/shader.h"
#include "pack/gltf/gltf_file.h"
#include "pack/gltf/gltf_materials.h"
#include "pack/show_texts.h"

namespace corvane {
namespace {

constexpr std::string_view MaterialPrefix = "material:";

struct Placement {
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    float Scale = 1;

    void Read(JsonFields& fields) {
        fields.Optional("position", Position);
        fields.Optional("rotation", Rotation);
        fields.Optional("scale", Scale);
        if (Scale < 0)
            fields.Fail("scale", fmt::format("{:g} turns the model inside out and through its origin, upside down "
                                             "under the floor: give a scale above 0, and turn it with \"rotation\"",
                                             Scale));
        // Negative values have failed above, which leaves 0 and also NaN, for which a test of
        // Scale <= 0 would be false.
        if (!(Scale > 0)) fields.Fail("scale", "0 shrinks the model to a point: give a scale above 0");
    }

    Matrix4 Matrix() const {
        // A point is scaled, then rotated, then moved, so Scale leaves Position alone: without a
        // rotation, Scale 2 and Position (0, 1, 0) take (1, 0, 0) to (2, 1, 0).
        return glm::scale(glm::translate(Matrix4(1), Position) * glm::mat4_cast(Rotation), Vector3(Scale));
    }
};

void AmendMaterial(ModelContext& context, Json& material, const JsonNode& field) {
    JsonFields fields(context.Source.Expand(field));
    // A null material is a new one and must name its shader; an existing one keeps its shader
    // unless the fields name another.
    if (material.is_null() || fields.Find("shader")) {
        const auto shader = fields.Get("shader").As<std::string>();
        if (!Shader::Find(shader)) fields.Fail("shader", "'" + shader + "' is not a known shader");
        ChangeShader(material, shader);
    }
    // Taken from the material, since the fields may not name a shader. Any change of shader is
    // done by now, so the properties are checked against the new one.
    const Shader& shader = Shader::Get(material["shader"].get<std::string>());
    for (const auto& [name, value] : MembersOf(fields, "properties")) {
        const auto declared = shader.Properties.find(name);
        if (declared == shader.Properties.end()) value.Fail("is not a property of the shader " + shader.Name);
        const bool isTexture = std::holds_alternative<std::shared_ptr<Texture>>(declared->second) && !value.IsNull();
        material["properties"][name] =
            isTexture ? Json(context.Bundle.AddFile(context.Source.Resolve(value))) : value.Value();
    }
    if (const auto keywords = fields.Find("keywords")) material["keywords"] = keywords->Value();
    fields.RejectUnknown();
}

Json BuildTree(ModelContext& context, const JsonNode& model, std::string rootName) {
    JsonFields fields(model);
    // The builder must live until Build returns: its key stays in Nesting for that long, and a
    // model further down that uses this one again is found by it.
    ModelBuilder builder(context, fields);
    if (const auto triggers = builder.Triggers(); !triggers.empty())
        triggers.front().Fail("only a vehicle has triggers");
    Json root = builder.Build(std::move(rootName));
    fields.RejectUnknown();
    return root;
}

}  // namespace

ModelBuilder::ModelBuilder(ModelContext& context, JsonFields& model)
    : context(context), model(model), key(SourceTree::KeyOf(model.Node())) {
    // Fails before the key is added, which is the constructor's last step. If anything here
    // throws, the destructor does not run, and Nesting is left as it was.
    if (std::ranges::count(context.Nesting, key) > 0) model.Node().Fail("the model contains itself");
    std::set<std::string> seen{key};
    Include(model, seen);
    context.Nesting.push_back(key);
}

ModelBuilder::~ModelBuilder() {
    context.Nesting.pop_back();
}

Json ModelBuilder::Build(std::string rootName, const std::vector<JsonNode>& paint) {
    model.Optional("name", rootName);
    Json root{{"name", rootName}};
    if (const auto file = model.Find("model")) {
        GltfFile gltf(context.Source.Resolve(*file), context.Bundle);
        Placement placement;
        model.Optional("modelTransform", placement);
        GltfFile::SceneOptions options{placement.Matrix(), std::bind_front(&ModelBuilder::MaterialKey, this)};
        for (const JsonNode& name : paint) options.Isolated.insert(name.As<std::string>());

        AmendMaterials(gltf.DescribeMaterials(options.Isolated), paint, gltf.UnnamedMaterial());
        std::ranges::copy(gltf.Notes(), std::back_inserter(context.Notes));
        root["children"] = gltf.DescribeScene(options);
    } else {
        AmendMaterials({}, paint);
    }
    // Later writers win: if an include and the model both give a position, the model's stays.
    // Components and children accumulate instead.
    for (JsonFields& part : parts) {
        Amend(root, part);
        // Marks the triggers as known, as Triggers reads them separately. Nothing takes "name",
        // "model" or "modelTransform" from an include, so the next line rejects them there.
        part.Find("triggers");
        part.RejectUnknown();
    }
    Amend(root, model);
    return root;
}

std::vector<JsonNode> ModelBuilder::Triggers() {
    std::vector<JsonNode> triggers;
    for (JsonFields& part : parts) std::ranges::copy(ElementsOf(part, "triggers"), std::back_inserter(triggers));
    std::ranges::copy(ElementsOf(model, "triggers"), std::back_inserter(triggers));
    return triggers;
}

void ModelBuilder::Include(JsonFields& fields, std::set<std::string>& seen) {
    for (const JsonNode& file : ElementsOf(fields, "include")) {
        JsonFields part(context.Source.Expand(file));
        // Noting the key before descending ends a circle of includes, and a file reached twice
        // applies once. If the model includes a, and a includes b, the parts are b, a, so a
        // overrides b.
        if (!seen.insert(SourceTree::KeyOf(part.Node())).second) continue;
        Include(part, seen);
        parts.push_back(std::move(part));
    }
}

std::string ModelBuilder::MaterialKey(const std::string& name) const {
    // With the key K, the material Body becomes K:materials.Body, so models in one bundle can each
    // have a Body.
    return key + ":materials." + name;
}

// Works in passes over the includes and the model: gather the names, check paint and amendments
// against them, change the shader of painted materials, amend, and only then add the results to
// the bundle.
void ModelBuilder::AmendMaterials(std::map<std::string, Json> materials, const std::vector<JsonNode>& paint,
                                  const std::string& unnamed) {
    // Paint and amendments are checked before the amendments apply, which would otherwise report a paint's properties
    // as foreign to the shader of a material that a misspelt name left unpainted, or a misspelt amendment as a new
    // material without a shader.
    std::set<std::string> names;
    for (const auto& [name, material] : materials) {
        if (name != unnamed) names.insert(name);
    }
    const auto addedBy = [&](JsonFields& fields) {
        for (const auto& [name, amendment] : MembersOf(fields, "materials")) {
            // Only an amendment with a shader can bring in a new material. It is expanded first
            // because it may be the path of a file.
            if (context.Source.Expand(amendment).Value().contains("shader")) names.insert(name);
        }
    };
    std::ranges::for_each(parts, addedBy);
    addedBy(model);
    const auto check = [&](const JsonNode& field, const std::string& name) {
        if (materials.contains(name) || names.contains(name)) return;
        std::string known;
        for (const std::string& other : names) known += (known.empty() ? "'" : ", '") + other + "'";
        field.Fail("the model has no material '" + name + "'; it has " + (known.empty() ? "none" : known));
    };
    for (const JsonNode& field : paint) {
        check(field, field.As<std::string>());
        const auto material = materials.find(field.As<std::string>());
        if (material != materials.end()) ChangeShader(material->second, "CarPaint");
    }
    const auto checkAmendments = [&](JsonFields& fields) {
        for (const auto& [name, amendment] : MembersOf(fields, "materials")) check(amendment, name);
    };
    std::ranges::for_each(parts, checkAmendments);
    checkAmendments(model);
    const auto amendFrom = [&](JsonFields& fields) {
        for (const auto& [name, amendment] : MembersOf(fields, "materials"))
            AmendMaterial(context, materials[name], amendment);
    };
    std::ranges::for_each(parts, amendFrom);
    amendFrom(model);
    for (const auto& [name, material] : materials) context.Bundle.AddMaterial(MaterialKey(name), material);
    for (const JsonNode& field : paint) NamedMaterial(field, field.As<std::string>());
}

void ModelBuilder::Amend(Json& object, JsonFields& fields) {
    for (const char* name : {"active", "layer", "position", "rotation", "scale"}) {
        if (const auto field = fields.Find(name)) object[name] = field->Value();
    }
    // A single number stands for all three axes: 2 becomes [2, 2, 2]. An array, even one made here
    // earlier, stays as it is.
    if (const auto scale = object.find("scale"); scale != object.end() && scale->is_number())
        *scale = {*scale, *scale, *scale};

    AmendRenderer(object, fields);
    // Comes before this amendment's own children are added, so a path can match nodes of the
    // scene, a template or an earlier include, but not those children.
    for (const auto& [path, amendment] : MembersOf(fields, "nodes")) AmendNode(object, path, amendment);
    for (const JsonNode& component : ElementsOf(fields, "components")) {
        JsonFields(component).Get("type").As<std::string>();
        if (context.Texts) context.Texts->ReferComponent(component);
        object["components"].push_back(ImportFields(component));
    }
    for (const JsonNode& child : ElementsOf(fields, "children")) object["children"].push_back(BuildChild(child));
}

void ModelBuilder::AmendNode(Json& tree, const std::string& path, const JsonNode& amendment) {
    std::vector<std::pair<Json*, Json*>> matches;
    VisitDescendants(tree, [&](Json& parent, Json& child, const std::string& childPath) {
        // The slash makes whole names match: Wheel finds /Car/Wheel but not /Car/BigWheel.
        // Front/Wheel tells one Wheel from another.
        if (childPath.ends_with("/" + path)) matches.emplace_back(&parent, &child);
    });
    if (matches.size() != 1) amendment.Fail(matches.empty() ? "there is no such node" : "several nodes have this name");
    const auto [parent, node] = matches.front();

    JsonFields fields(amendment);
    bool isRemoved = false;
    fields.Optional("remove", isRemoved);
    Amend(*node, fields);
    fields.RejectUnknown();
    // Compares with a copy, because erasing shifts the elements and the node's place may then hold
    // another child. Only one child goes: a sibling of the same name would have the same path and
    // have failed above as ambiguous.
    if (isRemoved)
        std::erase_if((*parent)["children"].get_ref<Json::array_t&>(),
                      [gone = *node](const Json& child) { return child == gone; });
}

void ModelBuilder::AmendRenderer(Json& object, JsonFields& fields) {
    const auto mesh = fields.Find("mesh");
    // A new renderer starts with one null material, so a material is required with the mesh. An
    // object that already has a renderer may change its mesh alone.
    if (mesh && !FindComponent(object, "MeshRenderer")) {
        object["components"].push_back({{"type", "MeshRenderer"}, {"materials", Json::array({nullptr})}});
        fields.Get("material");
    }
    Json* const renderer = FindComponent(object, "MeshRenderer");
    if (mesh) (*renderer)["mesh"] = ImportMesh(*mesh);
    if (const auto material = fields.Find("material")) {
        if (!renderer) material->Fail("the object has no mesh");
        std::ranges::fill((*renderer)["materials"], Json(ImportMaterial(*material)));
    }
}

Json ModelBuilder::BuildChild(const JsonNode& child) {
    JsonFields fields(child);
    const auto name = fields.Get("name").As<std::string>();
    const auto copied = fields.Find("template");
    // The template's tree is copied in and uses its own material keys. The child's other fields
    // are amended by this builder, so a material Body there means this model's Body, not the
    // template's.
    Json object = copied ? BuildTree(context, context.Source.Expand(*copied), name) : Json::object();
    // Set again because a "name" in the template's model replaces the one passed in.
    object["name"] = name;
    Amend(object, fields);
    fields.RejectUnknown();
    return object;
}

Json ModelBuilder::ImportFields(const JsonNode& value) {
    if (value.IsString()) return ImportText(value);
    return MapMembers(value, [this](const JsonNode& inner, const std::string&) { return ImportFields(inner); });
}

// Decides by the text alone, whatever its field is called. Assets become keys, while a video is
// only checked against the list and keeps its name, and other text passes through unchanged.
std::string ModelBuilder::ImportText(const JsonNode& field) {
    auto text = field.As<std::string>();
    const SourceFile named{.Path = text};
    if (text.starts_with(MaterialPrefix)) return NamedMaterial(field, text.substr(MaterialPrefix.size()));
    if (text.find(".gltf#") != text.npos || text.find(".glb#") != text.npos) return ImportMesh(field);
    if (BundleBuilder::IsPicture(named) || BundleBuilder::IsSound(named))
        return context.Bundle.AddFile(context.Source.Resolve(field));
    if (named.Extension() == ".json") {
        const bool isMaterial = context.Source.Expand(field).Value().contains("shader");
        return isMaterial ? AddMaterial(context, field) : AddTemplate(context, field);
    }
    if (named.Extension() == ".mp4" && !context.Videos.contains(text))
        field.Fail("'" + text + "' is not among the domain's videoClipPaths");
    return text;
}

std::string ModelBuilder::ImportMesh(const JsonNode& field) {
    const auto text = field.As<std::string>();
    const auto mark = text.find('#');
    if (mark == text.npos) field.Fail("must name a glTF file and its node, as in \"parts.gltf#Wheel\"");
    // Splits at the first '#': in "parts.gltf#Wheel" it is at 10, giving the file "parts.gltf" and
    // the node "Wheel".
    const std::string node = text.substr(mark + 1);
    const auto mesh = GltfFile(context.Source.Resolve(field, text.substr(0, mark)), context.Bundle).AddMeshOfNode(node);
    if (!mesh) field.Fail("there is no node '" + node + "' with a mesh");
    return *mesh;
}

std::string ModelBuilder::ImportMaterial(const JsonNode& field) {
    if (!field.IsString() || field.As<std::string>().ends_with(".json")) return AddMaterial(context, field);
    const auto name = field.As<std::string>();
    return NamedMaterial(field, name.starts_with(MaterialPrefix) ? name.substr(MaterialPrefix.size()) : name);
}

std::string ModelBuilder::NamedMaterial(const JsonNode& field, const std::string& name) const {
    // Holds only once AmendMaterials has filled the bundle; before that, each name would fail
    // here.
    if (!context.Bundle.Contains(MaterialKey(name))) field.Fail("the model has no material '" + name + "'");
    return MaterialKey(name);
}

std::string ModelBuilder::AddTemplate(ModelContext& context, const JsonNode& field) {
    const JsonNode model = context.Source.Expand(field);
    const std::string name = std::filesystem::path(model.Context().Source).stem();
    return context.Bundle.AddTemplate(SourceTree::KeyOf(model), BuildTree(context, model, name));
}

std::string ModelBuilder::AddMaterial(ModelContext& context, const JsonNode& field) {
    Json material;
    AmendMaterial(context, material, field);
    return context.Bundle.AddMaterial(SourceTree::KeyOf(context.Source.Expand(field)), material);
}

void VisitDescendants(Json& object, const std::function<void(Json&, Json&, const std::string&)>& visit,
                      const std::string& pathSoFar) {
    if (!object.contains("children")) return;
    // Parents are visited before their children. `visit` must not add or remove children of the
    // object it is given as parent, since this loop is still running over them; AmendNode
    // therefore collects its matches first and changes them afterwards.
    for (Json& child : object["children"]) {
        const std::string path = pathSoFar + "/" + child["name"].get<std::string>();
        visit(object, child, path);
        VisitDescendants(child, visit, path);
    }
}

Json* FindComponent(Json& object, std::string_view type) {
    if (!object.contains("components")) return nullptr;
    for (Json& component : object["components"]) {
        if (component.contains("type") && component["type"] == type) return &component;
    }
    return nullptr;
}

}  // namespace corvane
