/*
 * Keeps a material's own values on top of its shader's defaults and answers reads from the two
 * together. Changes go through Set, SetKeyword, SetShader or CopyPropertiesFrom, which call
 * MarkChanged, and the revision tells Summarized when its cached summary is out of date. FromJson
 * and Clone make their materials through Create as well, so all of them land in one list behind a
 * mutex, which All reads.
 */
#include "engine/graphics/material.h"

#include <algorithm>
#include <mutex>

#include "engine/tweens/tweens.h"

namespace corvane {
namespace {

// Bundles create their materials on workers.
std::mutex allMutex;
// Weak, so that being listed does not keep a material alive.
std::vector<std::weak_ptr<Material>> all;

}  // namespace

Material::Material(const corvane::Shader& shader, std::string name)
    : GraphicsResource(std::move(name)), shader(&shader) {}

std::shared_ptr<Material> Material::Create(const corvane::Shader& shader, std::string name) {
    std::shared_ptr<Material> material(new Material(shader, std::move(name)));
    const std::scoped_lock lock(allMutex);
    // Expired entries are swept only when push_back would otherwise have to grow the vector, so a
    // call with room to spare skips the scan.
    if (all.size() == all.capacity()) std::erase_if(all, [](const auto& each) { return each.expired(); });
    all.push_back(material);
    return material;
}

std::shared_ptr<Material> Material::FromJson(const JsonNode& node) {
    JsonFields fields(node);
    const auto shaderName = fields.Get("shader").As<std::string>();
    const corvane::Shader* shader = Shader::Find(shaderName);
    if (!shader) fields.Fail("shader", "'" + shaderName + "' is not a known shader");
    auto material = Create(*shader);
    if (const auto name = fields.Find("name")) material->SetName(name->As<std::string>());
    if (const auto properties = fields.Find("properties")) {
        for (const auto& [name, property] : properties->Members()) {
            if (!material->HasProperty(name)) property.Fail("is not a property of the shader '" + shaderName + "'");
            // Starting from the shader's default gives the variant its type before parsing:
            // "_BaseColor" holds a Color, so its JSON is read as one.
            MaterialValue value = shader->Properties.at(name);
            std::visit([&field = property](auto& typed) { field.ReadInto(typed); }, value);
            material->Set(name, std::move(value));
        }
    }
    std::vector<std::string> keywords;
    fields.Optional("keywords", keywords);
    for (const auto& keyword : keywords) material->EnableKeyword(keyword);
    fields.RejectUnknown();
    return material;
}

std::vector<std::shared_ptr<Material>> Material::All() {
    const std::scoped_lock lock(allMutex);
    std::vector<std::shared_ptr<Material>> living;
    for (const auto& each : all) {
        if (auto material = each.lock()) living.push_back(std::move(material));
    }
    return living;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = Create(*shader, Name());
    copy->CopyPropertiesFrom(*this);
    return copy;
}

// Replaces both collections whole: a value set here but not in the other falls back to the
// shader's default.
void Material::CopyPropertiesFrom(const Material& other) {
    values = other.values;
    keywords = other.keywords;
    MarkChanged();
}

void Material::SetShader(const corvane::Shader& value) {
    if (std::exchange(shader, &value) != &value) MarkChanged();
}

template <class T>
T Material::Get(std::string_view name, T otherwise) const {
    // A value of the wrong type does not end the search. With "_Cull" set to a color, GetFloat
    // still finds the shader's default, which is 2 on "Lit".
    for (const MaterialValues* source : {&values, &shader->Properties}) {
        const auto found = source->find(name);
        if (found != source->end() && std::holds_alternative<T>(found->second)) return std::get<T>(found->second);
    }
    return otherwise;
}

float Material::GetFloat(std::string_view name) const {
    return Get(name, 0.f);
}

Color Material::GetColor(std::string_view name) const {
    return Get(name, Color::Clear());
}

Vector4 Material::GetVector(std::string_view name) const {
    return Get(name, Vector4(0));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return Get(name, std::shared_ptr<Texture>());
}

// An equal value leaves the revision alone. Only values set here are compared, so setting a
// shader's default for the first time counts as a change.
void Material::Set(std::string_view name, MaterialValue value) {
    if (const auto found = values.find(name); found == values.end()) {
        values.emplace(name, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    MarkChanged();
}

template <class T>
Tween Material::TweenTo(std::string_view property, T to, Seconds duration) {
    if (duration <= Seconds(0)) Set(property, to);
    // The closures outlive this call, and the characters behind the view may not.
    const std::string name(property);
    return Tweens::To(
        *this, [=, this] { return Get(name, to); }, [=, this](const T& value) { Set(name, value); }, to, duration);
}

Tween Material::TweenFloat(std::string_view name, float to, Seconds duration) {
    return TweenTo(name, to, duration);
}

Tween Material::TweenColor(std::string_view name, Color to, Seconds duration) {
    return TweenTo(name, to, duration);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (IsKeywordEnabled(keyword) == enabled) return;
    if (enabled) {
        keywords.emplace(keyword);
    } else {
        // The early return guarantees that the keyword is present, so find cannot yield end(),
        // which erase must not be given.
        keywords.erase(keywords.find(keyword));
    }
    MarkChanged();
}

float Material::Visibility() const {
    return Summarized().Visibility;
}

std::uint64_t Material::LookRevision() const {
    std::uint64_t latest = Revision();
    // The cached summary lists the textures but not their revisions, so these are asked each time.
    // With 12 here and textures at 9 and 15 the result is 15.
    for (const Texture* texture : Summarized().Textures) latest = std::max(latest, texture->Revision());
    return latest;
}

const Material::Summary& Material::Summarized() const {
    // The stored revision is empty at first, so the first call always computes.
    if (summary.Revision == Revision()) return summary;
    const bool inTransition = IsKeywordEnabled("_INTRANSITIONMODE_ON") && GetFloat("_inTransitionMode") > 0;
    summary.Visibility = inTransition ? GetFloat("_AnimationRatio") : 1;
    // The values hold the textures until the next change.
    summary.Textures.clear();
    // Only values set here are searched, as the texture defaults in the shader table are all null.
    for (const auto& [name, value] : values) {
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
        if (texture && *texture) summary.Textures.push_back(texture->get());
    }
    summary.Revision = Revision();
    return summary;
}

}  // namespace corvane
