/*
 * Turns JSON text into typed values and reports what does not fit as a JsonError with the source
 * and the path of the value. Text passes the nesting check in ParseJson before the library parses
 * it, and a JsonDocument then keeps the tree and context that its nodes point into. Reading
 * descends from the root: a node hands itself to a ReadJson overload, or wraps itself in
 * JsonFields for a record. JsonFields notes the names asked for, so RejectUnknown gives a true
 * answer only after the record has read its fields.
 */
#include "engine/json/json_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace corvane {
namespace {

// Exactly 200 open brackets pass, the 201st is refused.
constexpr int MaxNesting = 200;

std::string PathOfMember(const std::string& parent, std::string_view name) {
    return fmt::format("{}{}{}", parent, parent.empty() ? "" : ".", name);
}

// Scans the raw text without recursion, so the check itself cannot run out of stack. Brackets
// within strings do not count, and the scan stops as soon as the limit is passed.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t at = 0; at < text.size() && depth <= MaxNesting; ++at) {
        const char c = text[at];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            at += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > MaxNesting;
}

std::string ReadText(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file, std::ios::binary);
    // Opening alone proves too little, since a folder can be opened as a stream on Linux. The
    // error code keeps is_regular_file from throwing its own exception type.
    if (!stream || !is_regular_file(file, ignored)) throw JsonError(file.string() + ": is missing or cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

template <int Size>
glm::vec<Size, float> ReadNumbers(const JsonNode& node) {
    // The length is checked before the loop, which keeps `index` within the vector. An element
    // that is no number then fails under its own path, such as "position[1]".
    if (!node.IsArray() || node.Value().size() != Size) node.Fail(fmt::format("must be a list of {} numbers", Size));
    glm::vec<Size, float> numbers(0);
    int index = 0;
    for (const auto& element : node.Elements()) element.ReadInto(numbers[index++]);
    return numbers;
}

}  // namespace

JsonNode::JsonNode(const Json& value, const JsonContext& context, std::string path)
    : value(&value), context(&context), path(std::move(path)) {}

bool JsonNode::IsNull() const {
    return value->is_null();
}

bool JsonNode::IsString() const {
    return value->is_string();
}

bool JsonNode::IsArray() const {
    return value->is_array();
}

bool JsonNode::IsObject() const {
    return value->is_object();
}

std::vector<JsonNode> JsonNode::Elements() const {
    if (!IsArray()) Fail("must be a list");
    std::vector<JsonNode> elements;
    elements.reserve(value->size());
    for (const auto& element : *value) {
        // The size before insertion is the index of the new element: the first below "items"
        // becomes "items[0]".
        elements.emplace_back(element, *context, fmt::format("{}[{}]", path, elements.size()));
    }
    return elements;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& [name, member] : value->items()) {
        members.emplace_back(name, JsonNode(member, *context, PathOfMember(path, name)));
    }
    return members;
}

std::int64_t JsonNode::AsInteger(std::int64_t min, std::int64_t max) const {
    // A number written with a fraction or exponent, such as 1.0, is a float to the library and is
    // refused here.
    if (!value->is_number_integer()) Fail("must be a whole number");
    const auto number = value->get<std::int64_t>();
    // The library keeps large positive numbers unsigned, and these turn negative in the
    // conversion: 18446744073709551615 arrives as -1, which would pass if `min` were -5.
    const bool hasWrapped = value->is_number_unsigned() && number < 0;
    if (hasWrapped || number < min || number > max) Fail(fmt::format("must lie between {} and {}", min, max));
    return number;
}

std::int64_t JsonNode::AsMemberOf(const EnumTable& table) const {
    // A value that is not a string takes the same way out as an unknown name: the error that lists
    // the valid ones.
    if (const auto member = IsString() ? table.ValueOf(As<std::string>()) : std::nullopt) return *member;
    std::vector<std::string_view> names;
    for (const auto& member : table.Members()) names.push_back(member.Name);
    Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
}

void JsonNode::Fail(std::string_view problem) const {
    // An error at the root has an empty path and reads "source: problem", one further down
    // "source: a.b[2]: problem".
    throw JsonError(fmt::format("{}: {}{}{}", context->Source, path, path.empty() ? "" : ": ", problem));
}

JsonFields::JsonFields(JsonNode object) : object(std::move(object)) {
    // `this->` matters, as the parameter of the same name has been moved from.
    if (!this->object.IsObject()) this->object.Fail("must be an object");
}

JsonNode JsonFields::Get(std::string_view name) {
    auto field = Find(name);
    if (!field) Fail(name, "is missing");
    return *std::move(field);
}

std::optional<JsonNode> JsonFields::Find(std::string_view name) {
    // Notes the name before looking it up, so that a field counts as known even if it is absent or
    // null. Get and Optional rely on this too, as both come through here.
    const auto field = object.Value().find(known.emplace_back(name));
    if (field == object.Value().end() || field->is_null()) return std::nullopt;
    return JsonNode(*field, object.Context(), PathOfMember(object.Path(), name));
}

// Builds a node for the field's path only. It carries the parent's value, because the field itself
// may not exist.
void JsonFields::Fail(std::string_view name, std::string_view problem) const {
    JsonNode(object.Value(), object.Context(), PathOfMember(object.Path(), name)).Fail(problem);
}

void JsonFields::RejectUnknown() const {
    if (ignoresUnknown) return;
    for (const auto& field : object.Value().items()) {
        // A field that is null but was never asked for is rejected as well.
        if (std::ranges::find(known, field.key()) == known.end()) Fail(field.key(), "is not a known field");
    }
}

void ReadJson(const JsonNode& node, bool& value) {
    if (!node.Value().is_boolean()) node.Fail("must be true or false");
    value = node.Value().get<bool>();
}

void ReadJson(const JsonNode& node, double& value) {
    if (!node.Value().is_number()) node.Fail("must be a number");
    value = node.Value().get<double>();
}

void ReadJson(const JsonNode& node, float& value) {
    const auto number = node.As<double>();
    // Checked as a double, because converting a value beyond the float range is undefined: 1e39
    // fails here. The negated comparison would refuse NaN too.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) node.Fail("is too large");
    value = static_cast<float>(number);
}

void ReadJson(const JsonNode& node, std::string& value) {
    if (!node.IsString()) node.Fail("must be a text");
    value = node.Value().get<std::string>();
}

void ReadJson(const JsonNode& node, Seconds& value) {
    value = Seconds(node.As<double>());
}

void ReadJson(const JsonNode& node, Vector2& value) {
    value = ReadNumbers<2>(node);
}

void ReadJson(const JsonNode& node, Vector3& value) {
    value = ReadNumbers<3>(node);
}

void ReadJson(const JsonNode& node, Vector4& value) {
    value = ReadNumbers<4>(node);
}

void ReadJson(const JsonNode& node, Quaternion& value) {
    // Four numbers come as x, y, z, w, while the constructor takes w first. Any other size goes to
    // the Euler branch, whose error then asks for three numbers.
    if (node.Value().size() == 4) {
        const auto numbers = ReadNumbers<4>(node);
        value = glm::normalize(Quaternion(numbers.w, numbers.x, numbers.y, numbers.z));
    } else {
        value = FromEuler(ReadNumbers<3>(node));
    }
}

void ReadJson(const JsonNode& node, Color& value) {
    if (node.IsString()) {
        const auto color = Color::FromHex(node.As<std::string>());
        if (!color) node.Fail("must be a colour such as #1D1D1D");
        value = *color;
    } else {
        // Three numbers get an alpha of 1, so [1, 0, 0] is opaque red.
        const auto channels = node.Value().size() == 4 ? ReadNumbers<4>(node) : Vector4(ReadNumbers<3>(node), 1);
        value = {channels.r, channels.g, channels.b, channels.a};
    }
}

Json ParseJson(std::string_view text, std::string_view source) {
    if (IsNestedTooDeeply(text)) throw JsonError(fmt::format("{}: is nested too deeply", source));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The library goes on to quote the text it stumbled over, which in a settings file may be a secret.
        std::string_view problem = error.what();
        // Cuts off the library's bracketed error id, which ends at the first space. Without a
        // space, npos + 1 wraps to 0 and nothing is cut; likewise the substr below keeps the whole
        // text if its marker is absent.
        problem.remove_prefix(problem.find(' ') + 1);
        throw JsonError(
            fmt::format("{}: is not valid JSON ({})", source, problem.substr(0, problem.find("; last read"))));
    }
}

Json LoadJson(const std::filesystem::path& file) {
    return ParseJson(ReadText(file), file.string());
}

JsonDocument::JsonDocument(std::string_view text, JsonContext context)
    : value(std::make_shared<Json>(ParseJson(text, context.Source))), context(std::move(context)) {}

JsonDocument JsonDocument::Load(const std::filesystem::path& file, std::filesystem::path assetRoot) {
    return {ReadText(file), {.Source = file.string(), .AssetRoot = std::move(assetRoot)}};
}

}  // namespace corvane
