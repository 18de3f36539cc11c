/*
 * Builds the show into a temporary folder, then keeps one exhibit at a time on a stage with a
 * ground and a camera. ShowVehicle and ShowModel both go through Replace, which swaps in an
 * inactive copy, and Reveal, which strips, activates and measures it. Aim places the camera by
 * those bounds, so it has to follow them, and also the choice of the camera's target, whose aspect
 * it reads. SetEnvironment is independent of the exhibit and changes the shared render settings.
 */
#include "preview/studio.h"

#include <cstdlib>

#include "engine/graphics/canvas/canvas.h"
#include "engine/graphics/cubemap.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/render_settings.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "pack/model_builder.h"
#include "pack/show_builder.h"
#include "platform/bundles/built_in_assets.h"
#include "platform/bundles/decoded_bundle.h"
#include "presentation/presentation_components.h"
#include "presentation/vehicle/vehicle_data_provider.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr float CarLength = 4.5f;
constexpr float FieldOfView = 24;

template <class... Kinds>
bool IsOneOf(const Component& component) {
    // A cast to a pointer gives null for another type, so this is true at the first kind that
    // fits; classes derived from a kind count too.
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

// Leaves out what is transparent, such as a painted shadow, which reaches well beyond the vehicle.
Bounds SolidBoundsOf(SceneObject& model) {
    std::optional<Bounds> bounds;
    for (const MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->SharedMaterial() || renderer->SharedMaterial()->GetFloat("_Surface") > 0) continue;
        // The first box starts the sum by itself. Starting from an empty box at the origin would
        // stretch the bounds to there.
        bounds = bounds.value_or(renderer->WorldBounds()).Including(renderer->WorldBounds());
    }
    if (!bounds) throw std::runtime_error("'" + model.Name() + "' has nothing solid to show");
    return *bounds;
}

}  // namespace

Studio::WorkFolder::WorkFolder() {
    std::string pattern = fs::temp_directory_path() / "corvane-preview-XXXXXX";
    // mkdtemp writes the folder's real name over the six X's, so the path is taken from the
    // pattern only afterwards.
    if (!mkdtemp(pattern.data())) ThrowFileError("Cannot create", pattern);
    Path = pattern;
}

Studio::WorkFolder::~WorkFolder() {
    // With an error code remove_all reports a failure there and does not throw it out of the
    // destructor.
    std::error_code ignored;
    remove_all(Path, ignored);
}

Studio::Studio(Engine& engine, const fs::path& application, std::vector<fs::path> sources)
    : stage(engine.Scene().Root().CreateChild("Studio")),
      ground(stage.CreateChild("Ground").AddComponent<MeshRenderer>(Primitives::Plane(400), nullptr)),
      camera(stage.CreateChild("Camera").AddComponent<corvane::Camera>()) {
    RegisterPresentationComponents(engine.ComponentTypes());
    // The settings go into the fresh folder first, as this copy would fail on files that already
    // exist; the show is then built into the same folder, and the domains are read from the
    // result.
    fs::copy(application / "settings", folder.Path / "settings", fs::copy_options::recursive);
    SourceTree source(std::move(sources));
    catalog = BuildShow(source, folder.Path, folder.Path, [](const std::string&) {}).Catalog;
    domains = ReadJsonFile<DomainInclusionSettings>(folder.Path / "settings/domains.json", folder.Path);
    camera.FieldOfView = FieldOfView;
    camera.AntiAliasing = AntiAliasing::Temporal;
}

void Studio::SetEnvironment(const IDomain& domain, EnvironmentIlluminationType type, const NullableString& skyId) {
    const auto* illumination = domain.GetEnvironmentIlluminationByType(type);
    if (!illumination) throw std::runtime_error("The show has no illumination '" + EnumName(type) + "'");
    // An unknown id that was asked for is an error, but a domain without its default sky just gets
    // no reflection map. Both lookups come before any setting changes, so these errors leave the
    // former environment standing.
    const auto* sky = domain.GetSkyboxById(skyId ? skyId : domain.DefaultSkyboxId());
    if (!sky && skyId) throw std::runtime_error("The domain has no sky '" + *skyId + "'");

    RenderSettings& settings = RenderSettings::Current();
    settings.SkyMaterial = BuiltInAssets::Load<Material>(illumination->EnvironmentIlluminationMaterial);
    settings.ReflectionMap = sky ? BuiltInAssets::Load<Cubemap>(sky->ReflectionCubeMap) : nullptr;
    ground.SetSharedMaterial(BuiltInAssets::Load<Material>(illumination->InfiniteGroundMaterial));
}

SceneObject& Studio::ShowVehicle(const VehicleSettings& vehicle, const NullableString& colorId) {
    const auto& colors = vehicle.VehicleExteriorMaterials;
    const NullableString id = colorId ? colorId : vehicle.GetVehicleDefaultExteriorMaterialColorId(std::nullopt);
    // An unknown colour throws only if the caller asked for it, and before the former exhibit is
    // replaced. A default that is not in the list leaves the model's own paint.
    const auto color = std::ranges::find_if(colors, [&](const auto& each) { return each.ColorId == id; });
    if (colorId && color == colors.end()) {
        throw std::runtime_error("The vehicle '" + vehicle.VehicleId + "' has no colour '" + *colorId + "'");
    }

    const std::string key = vehicle.AssetReference.Key();
    const auto bundle = std::ranges::find_if(
        catalog.Bundles, [&](const CatalogBundle& each) { return std::ranges::count(each.Assets, key) > 0; });
    // The decoded bundle lives until the end of this statement, so Replace has to make its copy
    // from the template within it. The colour is set while that copy is still inactive.
    SceneObject& model = Replace(*DecodedBundle(Bundle::Open(folder.Path / bundle->Name)).Get<SceneTemplate>(key));
    if (color != colors.end()) model.GetComponent<VehicleDataProvider>()->SetExteriorMaterial(*color);
    Reveal();
    return model;
}

SceneObject& Studio::ShowModel(const fs::path& gltf) {
    // A bare file name has no parent folder, so the path is made absolute first.
    SourceTree source({absolute(gltf).parent_path()});
    const std::set<std::string> noVideos;
    ModelContext context{source, noVideos};
    const JsonDocument description(Json{{"model", gltf.filename()}}.dump(), {.Source = "model"});
    const std::string key = ModelBuilder::AddTemplate(context, description.Root());
    SceneObject& model = Replace(*DecodedBundle(Bundle::Parse(context.Bundle.Finish(key))).Get<SceneTemplate>(key));
    Reveal();

    // The longer horizontal side becomes 4.5: a model 9 long is scaled by 0.5.
    const float scale = CarLength / std::max(exhibitBounds.Size().x, exhibitBounds.Size().z);
    model.Transform().SetLocalScale(Vector3(scale));
    // Centres the model on the origin and sets its lowest point at height 0. If it reaches from 1
    // to 3, the centre is 2 and the extent 1, so at scale 0.5 it moves by -0.5, which takes its
    // scaled bottom from 0.5 to 0.
    model.Transform().SetLocalPosition((exhibitBounds.Extents * Directions::Up - exhibitBounds.Center) * scale);
    // The bounds from Reveal are those before scaling and moving, and Aim needs the new ones.
    exhibitBounds = SolidBoundsOf(model);
    return model;
}

void Studio::Aim(const Viewpoint& viewpoint) {
    const Quaternion rotation = FromEuler({viewpoint.Elevation, 180 - viewpoint.Azimuth, 0});
    // Half the picture's width at distance 1. Beyond an aspect of 1.9 more width no longer brings
    // the camera closer, since the height would then cut the vehicle.
    const float halfView = std::tan(glm::radians(FieldOfView / 2)) * std::min(camera.Aspect(), 1.9f);
    // The length of the extents is the same from every side, so the distance does not change with
    // the azimuth. For extents of 0.9, 0.7 and 2.25 it is about 2.52, which at 16:9 and zoom 1
    // gives a distance of about 8.3.
    const float distance = 1.25f * glm::length(exhibitBounds.Extents) / (halfView * viewpoint.Zoom);
    const Vector3 focus = exhibitBounds.Center - 0.2f * exhibitBounds.Extents * Directions::Up;
    camera.Transform().SetPositionAndRotation(focus - rotation * Directions::Forward * distance, rotation);
}

SceneObject& Studio::Replace(const SceneTemplate& model) {
    if (exhibit) exhibit->Destroy();
    // Inactive, so that Reveal can remove the behaviour before the object is switched on.
    exhibit = model.Instantiate(stage, Activity::Inactive);
    return *exhibit;
}

// A vehicle's behaviour needs a running show, so only what can be seen, and what paints it, is kept.
void Studio::Reveal() {
    for (Component* component : exhibit->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (!IsOneOf<Transform, Drawable, CanvasElement, CanvasGroup, VehicleDataProvider>(*component))
            component->Destroy();
    }
    // Activated before measuring, because SolidBoundsOf searches without IncludeInactive.
    exhibit->SetActive(true);
    exhibitBounds = SolidBoundsOf(*exhibit);
}

}  // namespace corvane
