// Turns an authored model into a template's object tree, adding the assets that it names to a bundle.
#pragma once

#include <map>
#include <set>

#include "pack/bundle_builder.h"

namespace corvane {

class ShowTexts;

// What all models of one bundle share.
struct ModelContext {
    SourceTree& Source;
    // The file names of the videos that a model may play.
    const std::set<std::string>& Videos;
    BundleBuilder Bundle;
    // The models being built, outermost first.
    std::vector<std::string> Nesting;
    // Notes the keys that components refer to; none when no show is packed.
    ShowTexts* Texts = nullptr;
    // What the models' files hold that the show leaves out, one line each.
    std::vector<std::string> Notes;
};

class ModelBuilder {
public:
    ModelBuilder(ModelContext& context, JsonFields& model);
    ModelBuilder(const ModelBuilder&) = delete;
    ~ModelBuilder();

    // Takes the model's own fields and leaves any others to the caller. The materials that `paint` names become car
    // paint, each on renderers of its own.
    Json Build(std::string rootName, const std::vector<JsonNode>& paint = {});

    // The triggers of the files that it includes, then its own.
    std::vector<JsonNode> Triggers();

    std::string MaterialKey(const std::string& name) const;
    // A component's fields, with the assets that they name replaced by their keys.
    Json ImportFields(const JsonNode& value);

    // Both take what is written in place or the path of a file, and return the asset's key.
    static std::string AddTemplate(ModelContext& context, const JsonNode& field);
    static std::string AddMaterial(ModelContext& context, const JsonNode& field);

private:
    void Include(JsonFields& fields, std::set<std::string>& seen);
    // `unnamed` is the material that serves primitives without one, which the file itself does not name.
    void AmendMaterials(std::map<std::string, Json> materials, const std::vector<JsonNode>& paint,
                        const std::string& unnamed = {});
    void Amend(Json& object, JsonFields& fields);
    void AmendNode(Json& tree, const std::string& path, const JsonNode& amendment);
    void AmendRenderer(Json& object, JsonFields& fields);
    Json BuildChild(const JsonNode& child);

    std::string ImportText(const JsonNode& text);
    std::string ImportMesh(const JsonNode& field);
    std::string ImportMaterial(const JsonNode& field);
    std::string NamedMaterial(const JsonNode& field, const std::string& name) const;

    ModelContext& context;
    JsonFields& model;
    std::string key;
    // The files that it includes, each after those that it includes itself.
    std::vector<JsonFields> parts;
};

// Calls `visit` for each object below `object`, with its parent and its path from `object` on.
void VisitDescendants(Json& object,
                      const std::function<void(Json& parent, Json& child, const std::string& path)>& visit,
                      const std::string& pathSoFar = {});

// The object's first component of a type, or null.
Json* FindComponent(Json& object, std::string_view type);

}  // namespace corvane
