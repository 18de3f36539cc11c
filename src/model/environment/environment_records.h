// What a domain offers to put around its vehicles. Files are built-in assets of the package.
#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/text/enum_names.h"
#include "model/localization/locale.h"

namespace corvane {

enum class EnvironmentIlluminationType { Dark, Light };
CORVANE_ENUM_NAMES(EnvironmentIlluminationType, Dark, Light)

struct EnvironmentIlluminationInfo {
    EnvironmentIlluminationType Type = EnvironmentIlluminationType::Dark;
    AssetFile EnvironmentIlluminationMaterial;  // The visible sky.
    AssetFile InfiniteGroundMaterial;

    void Read(JsonFields& fields);
};

// Chooses only what the vehicle reflects.
struct SkyboxInfo {
    std::string Name;
    std::string SkyboxId;
    AssetFile ReflectionCubeMap;
    std::map<EnvironmentIlluminationType, AssetFile> DefaultReflectionThumbnails;

    void Read(JsonFields& fields);
};

struct GroundInfo {
    std::string Name;
    std::string GroundId;
    AssetFile GroundController;  // The template that has one on its root.
    AssetFile Icon;
    std::string LocalizedNameKey;
    LocalizationStoreType LocalizedStoreType = LocalizationStoreType::Generic;

    bool operator==(const GroundInfo& other) const { return GroundId == other.GroundId; }

    void Read(JsonFields& fields);
};

struct VirtualDisplayInfo {
    std::string Name;
    std::string VirtualDisplayId;
    AssetFile VirtualDisplayTexture;
    AssetFile Icon;
    std::string LocalizedNameKey;
    LocalizationStoreType LocalizedStoreType = LocalizationStoreType::Generic;

    bool operator==(const VirtualDisplayInfo& other) const { return VirtualDisplayId == other.VirtualDisplayId; }

    void Read(JsonFields& fields);
};

// The empty record stands for a track that the domain does not have.
struct BackgroundMusicInfo {
    std::string Name;
    std::string BackgroundMusicId;
    AssetFile AudioClip;

    bool operator==(const BackgroundMusicInfo&) const = default;

    void Read(JsonFields& fields);
};

}  // namespace corvane
