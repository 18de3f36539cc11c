/*
 * Fills each environment record from the fields of its JSON object. The id, or for an illumination
 * the type, is required, because a domain looks its records up by it; the other fields may be left
 * out.
 */
#include "model/environment/environment_records.h"

#include "engine/json/json_reader.h"

namespace corvane {

void EnvironmentIlluminationInfo::Read(JsonFields& fields) {
    fields.Required("type", Type);
    fields.Optional("environmentIlluminationMaterial", EnvironmentIlluminationMaterial);
    fields.Optional("infiniteGroundMaterial", InfiniteGroundMaterial);
}

void SkyboxInfo::Read(JsonFields& fields) {
    fields.Optional("name", Name);
    fields.Required("skyboxId", SkyboxId);
    fields.Optional("reflectionCubeMap", ReflectionCubeMap);
    // Without this node the map gains no entries. With it, each member's name has to be an
    // illumination type: "Dark" stores its file under EnvironmentIlluminationType::Dark.
    if (const auto node = fields.Find("defaultReflectionThumbnails")) {
        for (const auto& [name, file] : node->Members()) {
            const auto type = ParseEnum<EnvironmentIlluminationType>(name);
            // The dereference below needs a parsed type, so it relies on Fail not returning.
            if (!type) file.Fail("is not a type of illumination");
            file.ReadInto(DefaultReflectionThumbnails[*type]);
        }
    }
}

void GroundInfo::Read(JsonFields& fields) {
    fields.Optional("name", Name);
    fields.Required("groundId", GroundId);
    fields.Optional("groundController", GroundController);
    fields.Optional("icon", Icon);
    fields.Optional("localizedNameKey", LocalizedNameKey);
    fields.Optional("localizedStoreType", LocalizedStoreType);
}

void VirtualDisplayInfo::Read(JsonFields& fields) {
    fields.Optional("name", Name);
    fields.Required("virtualDisplayId", VirtualDisplayId);
    fields.Optional("virtualDisplayTexture", VirtualDisplayTexture);
    fields.Optional("icon", Icon);
    fields.Optional("localizedNameKey", LocalizedNameKey);
    fields.Optional("localizedStoreType", LocalizedStoreType);
}

void BackgroundMusicInfo::Read(JsonFields& fields) {
    fields.Optional("name", Name);
    // Required, because the empty record already stands for a track that is not there.
    fields.Required("backgroundMusicId", BackgroundMusicId);
    fields.Optional("audioClip", AudioClip);
}

}  // namespace corvane
