// Builds a show as the packer does, and stands its vehicles in its environments, one at a time.
#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_template.h"
#include "model/domain/domain_settings.h"
#include "platform/bundles/catalog.h"

namespace corvane {

// Where the camera stands, seen from the vehicle.
struct Viewpoint {
    // Degrees: 0 is ahead of the vehicle and 90 on its left.
    float Azimuth = 38;
    float Elevation = 9;
    // 1 fits the vehicle into the picture.
    float Zoom = 1;
};

class Studio {
public:
    // `application` holds the applications' own settings. Throws what the packer would.
    Studio(Engine& engine, const std::filesystem::path& application, std::vector<std::filesystem::path> sources);

    const SharedList<DomainSettings>& Domains() const { return domains.Domains; }

    // These throw for what the domain or the vehicle lacks. No id means the default.
    void SetEnvironment(const IDomain& domain, EnvironmentIlluminationType illumination, const NullableString& skyId);
    SceneObject& ShowVehicle(const VehicleSettings& vehicle, const NullableString& colorId);
    // A bare glTF file, brought to the length of a car and set on the ground.
    SceneObject& ShowModel(const std::filesystem::path& gltf);

    MeshRenderer& Ground() { return ground; }
    corvane::Camera& Camera() { return camera; }
    void Aim(const Viewpoint& viewpoint);

private:
    struct WorkFolder {
        WorkFolder();
        ~WorkFolder();

        std::filesystem::path Path;
    };

    SceneObject& Replace(const SceneTemplate& model);
    void Reveal();

    WorkFolder folder;
    corvane::Catalog catalog;
    DomainInclusionSettings domains;
    SceneObject& stage;
    MeshRenderer& ground;
    corvane::Camera& camera;
    Handle<SceneObject> exhibit;
    Bounds exhibitBounds;
};

}  // namespace corvane
