// The closed list of shaders as materials see them: a name and the properties it reads. docs/rendering.md describes
// their looks; the programs themselves belong to the renderer.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace corvane {

class Texture;

// Colours are sRGB and may exceed 1.
using MaterialValue = std::variant<float, Color, Vector4, std::shared_ptr<Texture>>;
using MaterialValues = std::map<std::string, MaterialValue, std::less<>>;

struct Shader {
    static constexpr std::string_view TransitionSuffix = "Transition";

    std::string Name;
    // The renderer's program, which a shader shares with its transition twin.
    std::string_view Program;
    // Every property, with its default.
    MaterialValues Properties;
    // Whether it computes light, rather than showing its colours as they are.
    bool IsLit = false;
    // False for glows, particles and canvases, which rays pass through.
    bool IsSolid = true;
    // True for "<Name>Transition", whose dissolve has a glowing edge.
    bool IsTransition = false;

    // Null for an unknown name.
    static const Shader* Find(std::string_view name);
    // Throws std::invalid_argument for an unknown name.
    static const Shader& Get(std::string_view name);
    static std::span<const Shader> All();
};

}  // namespace corvane
