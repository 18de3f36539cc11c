// The author's folders, laid over each other. JSON read through it remembers its file, so that a path in it can be
// followed and an error can name its place.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/json/json_reader.h"

namespace corvane {

struct SourceFile {
    // Its path within the show, which also serves as its asset key.
    std::string Key;
    std::filesystem::path Path;

    // In lower case.
    std::string Extension() const;
};

class SourceTree {
public:
    explicit SourceTree(std::vector<std::filesystem::path> folders);

    const std::vector<std::filesystem::path>& Folders() const { return folders; }

    // The show.json of each folder that has one; there is at least one.
    std::vector<JsonNode> ShowFiles();

    // The file that a field names, or that `path`, a part of the field, does.
    SourceFile Resolve(const JsonNode& field) const;
    SourceFile Resolve(const JsonNode& field, const std::string& path) const;

    // What is written in place, or else the content of the JSON file that the field names.
    JsonNode Expand(const JsonNode& field);

    // Tells one place in the source from all others: its file, and its field unless it is the whole file.
    static std::string KeyOf(const JsonNode& node);

private:
    struct Document {
        Json Value;
        JsonContext Context;
    };

    JsonNode Load(const SourceFile& file);

    std::vector<std::filesystem::path> folders;
    std::map<std::filesystem::path, Document> documents;
};

// The elements or members of a field that may be absent.
std::vector<JsonNode> ElementsOf(JsonFields& fields, std::string_view name);
std::vector<std::pair<std::string, JsonNode>> MembersOf(JsonFields& fields, std::string_view name);

// A copy of a value in which each member or element is replaced. An element's name is empty.
Json MapMembers(const JsonNode& value, const std::function<Json(const JsonNode&, const std::string& name)>& replace);

}  // namespace corvane
