// A shader and the values of its properties.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/graphics/graphics_resource.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/tweens/tween.h"

namespace corvane {

// A property that was never set has its shader's default. One that the shader lacks may be set all the same, and
// counts once the shader is swapped for one that has it.
class Material final : public GraphicsResource {
public:
    static std::shared_ptr<Material> Create(const corvane::Shader& shader, std::string name = {});
    // {"shader": "Lit", "properties": {"_BaseColor": "#FF0000", "_BaseMap": "key of a texture"}, "keywords": []}.
    // A property that the shader lacks is an error.
    static std::shared_ptr<Material> FromJson(const JsonNode& node);
    // Every material that anything still holds.
    static std::vector<std::shared_ptr<Material>> All();

    std::shared_ptr<Material> Clone() const;
    // The values and keywords, but not the shader.
    void CopyPropertiesFrom(const Material& other);

    const corvane::Shader& Shader() const { return *shader; }
    void SetShader(const corvane::Shader& value);

    bool HasProperty(std::string_view name) const { return shader->Properties.contains(name); }

    // A property of another kind, or none, reads as zero or null.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    void Set(std::string_view name, MaterialValue value);

    // The tweens' target is this material. Without a duration the value is set at once.
    Tween TweenFloat(std::string_view name, float to, Seconds duration);
    Tween TweenColor(std::string_view name, Color to, Seconds duration);

    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }

    // How much of it is there: "_AnimationRatio" in transition mode, else 1.
    float Visibility() const;
    // Like Revision, but also grows when one of its textures changes.
    std::uint64_t LookRevision() const;

private:
    // What every camera asks at every frame, worked out again only after a change.
    struct Summary {
        std::optional<std::uint64_t> Revision;
        float Visibility = 1;
        std::vector<const Texture*> Textures;
    };

    Material(const corvane::Shader& shader, std::string name);

    const Summary& Summarized() const;

    template <class T>
    T Get(std::string_view name, T otherwise) const;
    template <class T>
    Tween TweenTo(std::string_view name, T to, Seconds duration);

    const corvane::Shader* shader;
    MaterialValues values;
    std::set<std::string, std::less<>> keywords;
    mutable Summary summary;
};

}  // namespace corvane
