/*
 * Lays several folders over each other and reads files through them, so that a file in a later
 * folder hides one with the same key in an earlier folder. ShowFiles and Expand get their JSON
 * from Load, which parses a file once and keeps it by its path. The nodes carry the key and the
 * folder of their file, and Resolve starts from these when it follows a path written in one.
 */
#include "pack/source_tree.h"

#include <algorithm>
#include <ranges>

namespace corvane {

namespace fs = std::filesystem;

std::string SourceFile::Extension() const {
    std::string extension = Path.extension();
    // std::tolower is undefined for negative values, which a plain char may hold.
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

SourceTree::SourceTree(std::vector<fs::path> folders) : folders(std::move(folders)) {
    for (const fs::path& folder : this->folders) {
        if (!is_directory(folder)) throw std::runtime_error(folder.string() + ": is not a folder");
    }
}

std::vector<JsonNode> SourceTree::ShowFiles() {
    const std::string name = "show.json";
    std::vector<JsonNode> shows;
    for (const fs::path& folder : folders) {
        if (exists(folder / name)) shows.push_back(Load({name, folder / name}));
    }
    if (shows.empty()) throw std::runtime_error((folders.back() / name).string() + ": is missing");
    return shows;
}

SourceFile SourceTree::Resolve(const JsonNode& field) const {
    return Resolve(field, field.As<std::string>());
}

SourceFile SourceTree::Resolve(const JsonNode& field, const std::string& path) const {
    // An absolute path replaces the asset root when joined, so it counts from the show's root. In
    // cars/a.json, "../img/b.png" becomes the key img/b.png, while "../../b.png" keeps a leading
    // ".." and fails below.
    const fs::path key = (field.Context().AssetRoot / path).relative_path().lexically_normal();
    if (!key.empty() && *key.begin() == "..") field.Fail("'" + path + "' lies outside the show's folder");
    // The last folder is asked first, so its file wins.
    for (const fs::path& folder : folders | std::views::reverse) {
        if (is_regular_file(folder / key)) return {key, folder / key};
    }
    field.Fail("there is no file '" + key.string() + "'");
}

JsonNode SourceTree::Expand(const JsonNode& field) {
    return field.IsString() ? Load(Resolve(field)) : field;
}

std::string SourceTree::KeyOf(const JsonNode& node) {
    return node.Context().Source + (node.Path().empty() ? "" : ":" + node.Path());
}

JsonNode SourceTree::Load(const SourceFile& file) {
    // The asset root comes from the key, not from the path on disk, so a path in this file may
    // lead to a file in another of the folders. A std::map leaves its entries in place as others
    // are added.
    if (!documents.contains(file.Path))
        documents[file.Path] = {LoadJson(file.Path),
                                {.Source = file.Key, .AssetRoot = fs::path(file.Key).parent_path()}};
    const Document& document = documents[file.Path];
    return {document.Value, document.Context};
}

std::vector<JsonNode> ElementsOf(JsonFields& fields, std::string_view name) {
    const auto field = fields.Find(name);
    return field ? field->Elements() : std::vector<JsonNode>();
}

std::vector<std::pair<std::string, JsonNode>> MembersOf(JsonFields& fields, std::string_view name) {
    const auto field = fields.Find(name);
    return field ? field->Members() : std::vector<std::pair<std::string, JsonNode>>();
}

Json MapMembers(const JsonNode& value, const std::function<Json(const JsonNode&, const std::string&)>& replace) {
    // A scalar has nothing to replace and comes back as it is.
    Json copy = value.Value();
    if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) copy[name] = replace(member, name);
    } else if (value.IsArray()) {
        for (std::size_t index = 0; const JsonNode& element : value.Elements()) copy[index++] = replace(element, {});
    }
    return copy;
}

}  // namespace corvane
