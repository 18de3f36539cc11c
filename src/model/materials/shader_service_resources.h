// What it takes to switch a material to the shader that can dissolve it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/assets/asset.h"

namespace corvane {

struct ShaderServiceResources {
    std::map<std::string, AssetFile> OverrideTextures;  // By texture property; set when a material is switched.
    std::map<std::string, std::string> ShaderTransitionMapByName;

    // The names of the transition shaders.
    std::set<std::string> ShadersToInclude() const {
        std::set<std::string> names;
        for (const auto& [source, transition] : ShaderTransitionMapByName) names.insert(transition);
        return names;
    }

    void Read(JsonFields& fields);
};

}  // namespace corvane
