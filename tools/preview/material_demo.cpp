/*
 * Gathers the distinct paints of all the show's vehicles, hands them to a sphere spawner by
 * material type, and turns the studio's camera to look at them from the middle. The constructor
 * does the gathering, places the camera and runs one frame; after that LookAt aims at one type for
 * a still picture, or RunInWindow keeps turning. The camera belongs to the studio, which therefore
 * has to outlive the demo.
 */
#include "preview/material_demo.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/graphics/primitives.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "platform/window/camera_window.h"
#include "platform/window/window_system.h"
#include "presentation/materials/material_functions.h"

namespace corvane {
namespace {

constexpr Vector3 RingCentre{0, 0.6f, 0};
constexpr Vector3 Eye{0, 0.85f, 0};
constexpr Seconds TimeForOneTurn{60};

// The JSON names its mesh and material by the keys of the assets below, so "ball" and "paint" have
// to be spelled alike in both.
std::shared_ptr<SceneTemplate> MakeSample() {
    const auto description = Json::parse(R"({"name": "Sample", "components": [
        {"type": "MeshRenderer", "mesh": "ball", "materials": ["paint"]},
        {"type": "MaterialSphere", "bodyMaterial": "paint"}]})");
    const SceneTemplate::Assets assets{{"ball", Primitives::Sphere(0.22f, 64)},
                                       {"paint", Material::Create(Shader::Get("CarPaint"))}};
    return std::make_shared<SceneTemplate>("Sample", description, assets);
}

// The scale of 0.001 turns the sign's 760 by 120 canvas units into 0.76 by 0.12 in the scene. The
// corner radius is half the height, which makes the ends round.
std::shared_ptr<SceneTemplate> MakeName() {
    const auto description = Json::parse(R"({"name": "Name", "components": [{"type": "MaterialNameWidget"}],
        "children": [{"name": "Sign", "position": [0, -0.36, 0], "rotation": [0, 180, 0], "scale": [0.001, 0.001, 0.001],
            "components": [{"type": "Canvas"},
                           {"type": "CanvasImage", "size": [760, 120], "cornerRadius": 60, "color": "#1D1D1D"},
                           {"type": "CanvasText", "size": [760, 120], "fontSize": 60}]}]})");
    return std::make_shared<SceneTemplate>("Name", description, SceneTemplate::Assets{});
}

// A colour that several vehicles have is shown once.
void AddPaints(MaterialSphereSpawner& spawner, const SharedList<DomainSettings>& domains,
               const MaterialPresetsContainer& presets) {
    // Keyed by name and type: a "Red" that two vehicles have in one type gives one sphere, from
    // the vehicle met first, while a "Red" of another type gives its own.
    std::set<std::pair<std::string, ExteriorMaterialType>> seen;
    for (const auto& domain : domains) {
        for (const auto& vehicle : domain->AvailableVehicles()) {
            for (const auto& color : vehicle->VehicleExteriorMaterials) {
                const auto& setting = color.MaterialSettingsList.front();
                const auto* preset = presets.GetPreset(setting.MaterialType);
                if (!preset || !seen.emplace(color.LocalizedName, setting.MaterialType).second) continue;
                const auto paint = Material::Create(Shader::Get("CarPaint"), color.ColorId);
                MaterialFunctions::UpdateMaterialParametersFromPreset(*paint, *preset, setting);
                spawner.Variants[setting.MaterialType].push_back(paint);
            }
        }
    }
}

}  // namespace

MaterialDemo::MaterialDemo(Engine& engine, Studio& studio, const MaterialPresetsContainer& presets)
    : camera(studio.Camera()),
      spawner(engine.Scene()
                  .Root()
                  .CreateChild("MaterialDemo")
                  .AddComponent<MaterialSphereSpawner>(MakeSample(), MakeName())) {
    spawner.Transform().SetLocalPosition(RingCentre);
    AddPaints(spawner, studio.Domains(), presets);
    camera.FieldOfView = 50;
    camera.Transform().SetLocalPosition(Eye);
    // Run last, so that the frame finds the spawner's variants filled and the camera in place.
    engine.RunFrame();
}

void MaterialDemo::LookAt(ExteriorMaterialType type) {
    // The offset is added to the eye and not to the ring's centre, which keeps the 0.25 between
    // their heights out of the direction. The 0.1 then tilts the view slightly down.
    camera.Transform().LookAt(Eye + spawner.OffsetOf(type, 0, spawner.MiddleColumn()) - Directions::Up * 0.1f);
}

void MaterialDemo::RunInWindow(WindowSystem& windows) {
    const CameraWindow window(windows, "Corvane paints");
    camera.IsMain = true;
    // 360 degrees in 60 seconds is 6 a second. Linear easing and an end that equals the start hide
    // the joint between two turns.
    Tweens::FromTo(camera, 0.0f, 360.0f, TimeForOneTurn,
                   [&turned = camera.Transform()](float heading) { turned.SetLocalEulerAngles({3, heading, 0}); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
    windows.RunUntil([] { return false; });
}

}  // namespace corvane
