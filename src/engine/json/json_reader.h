// Checked reading of authored JSON. A record takes part with a member `void Read(JsonFields&)`, any other type with an
// overload of ReadJson. Whatever is wrong becomes a JsonError that names the file and the field.
#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/text/enum_names.h"
#include "engine/time/seconds.h"

namespace corvane {

using Json = nlohmann::json;

class Asset;
class SceneObject;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a document comes from, and what its references lead to.
struct JsonContext {
    // The file or asset, for error messages.
    std::string Source;
    // The folder in which an AssetFile lies.
    std::filesystem::path AssetRoot;
    std::function<std::shared_ptr<Asset>(const std::string& key)> FindAsset;
    // The object from which the names of scene objects are looked up.
    SceneObject* Object = nullptr;
};

// One value of a document. It must not outlive the document or the context.
class JsonNode final {
public:
    JsonNode(const Json& value, const JsonContext& context, std::string path = {});

    template <class T>
    void ReadInto(T& target) const;
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    std::vector<JsonNode> Elements() const;
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    std::int64_t AsMemberOf(const EnumTable& table) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Value() const { return *value; }
    const JsonContext& Context() const { return *context; }
    const std::string& Path() const { return path; }

private:
    const Json* value;
    const JsonContext* context;
    std::string path;
};

// The fields of one JSON object. A field that nobody asked for is an error, since it is most likely misspelt.
class JsonFields final {
public:
    explicit JsonFields(JsonNode object);

    template <class T>
    void Required(std::string_view name, T& target) {
        Get(name).ReadInto(target);
    }
    // Leaves the target as it is when the field is absent or null.
    template <class T>
    void Optional(std::string_view name, T& target) {
        if (const auto field = Find(name)) field->ReadInto(target);
    }

    JsonNode Get(std::string_view name);
    std::optional<JsonNode> Find(std::string_view name);

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    // For documents that others write, and may extend.
    void IgnoreUnknown() { ignoresUnknown = true; }
    void RejectUnknown() const;

    const JsonNode& Node() const { return object; }

private:
    JsonNode object;
    std::vector<std::string> known;
    bool ignoresUnknown = false;
};

template <class T>
void JsonNode::ReadInto(T& target) const {
    if constexpr (requires(JsonFields& fields) { target.Read(fields); }) {
        JsonFields fields(*this);
        target.Read(fields);
        fields.RejectUnknown();
    } else {
        ReadJson(*this, target);
    }
}

void ReadJson(const JsonNode& node, bool& value);
void ReadJson(const JsonNode& node, float& value);
void ReadJson(const JsonNode& node, double& value);
void ReadJson(const JsonNode& node, std::string& value);
void ReadJson(const JsonNode& node, Seconds& value);
void ReadJson(const JsonNode& node, Vector2& value);
void ReadJson(const JsonNode& node, Vector3& value);
void ReadJson(const JsonNode& node, Vector4& value);
// Three Euler angles, or x, y, z and w.
void ReadJson(const JsonNode& node, Quaternion& value);
// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void ReadJson(const JsonNode& node, Color& value);

template <std::integral T>
void ReadJson(const JsonNode& node, T& value) {
    constexpr auto Max =
        std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max());
    value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), Max));
}

template <NamedEnum E>
void ReadJson(const JsonNode& node, E& value) {
    value = static_cast<E>(node.AsMemberOf(EnumTableOf(E())));
}

template <class T>
void ReadJson(const JsonNode& node, std::optional<T>& value) {
    value.reset();
    if (!node.IsNull()) value = node.As<T>();
}

template <class T>
void ReadJson(const JsonNode& node, std::vector<T>& values) {
    values.clear();
    for (const auto& element : node.Elements()) values.push_back(element.As<T>());
}

template <class T, class Compare>
void ReadJson(const JsonNode& node, std::map<std::string, T, Compare>& values) {
    values.clear();
    for (const auto& [name, member] : node.Members()) member.ReadInto(values[name]);
}

// A shared record that is written out in place. Assets are named instead: see asset.h.
template <class T>
    requires(!std::derived_from<T, Asset>)
void ReadJson(const JsonNode& node, std::shared_ptr<T>& value) {
    auto record = std::make_shared<std::remove_const_t<T>>();
    node.ReadInto(*record);
    value = std::move(record);
}

// Both throw JsonError, also for nesting so deep that walking it could exhaust the stack.
Json ParseJson(std::string_view text, std::string_view source);
Json LoadJson(const std::filesystem::path& file);

// A parsed document with its context, for readers that need not see the JSON library.
class JsonDocument final {
public:
    JsonDocument(std::string_view text, JsonContext context);
    static JsonDocument Load(const std::filesystem::path& file, std::filesystem::path assetRoot = {});

    JsonNode Root() const { return {*value, context}; }

private:
    std::shared_ptr<const Json> value;
    JsonContext context;
};

template <class T>
T ReadJsonFile(const std::filesystem::path& file, std::filesystem::path assetRoot = {}) {
    return JsonDocument::Load(file, std::move(assetRoot)).Root().As<T>();
}

}  // namespace corvane
