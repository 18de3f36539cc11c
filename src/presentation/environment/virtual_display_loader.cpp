/*
 * Hangs a bendable screen on two nested handles and keeps picture, angle, distance and size in
 * step with the environment state. A new display id goes through ChangeDisplay, which waits for
 * the old screen to leave before SpawnDisplay makes the next. Placement changes go through the
 * three setters, which share Move and have a tween each, so that one can be retargeted while the
 * others run on. The setters work on the handles, so the placement outlives any one screen.
 */
#include "presentation/environment/virtual_display_loader.h"

#include <nlohmann/json.hpp>

#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/tweens/tweens.h"
#include "model/materials/material_parameter_constants.h"
#include "platform/bundles/built_in_assets.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr float MinDistance = 4;
constexpr float MaxDistance = 6;
constexpr Vector3 DistanceDirection = Directions::Right;
constexpr float MinCurvature = 0;
constexpr float MaxCurvature = 50;
constexpr float MaxScaleMultiplier = 2;
constexpr float BaseRotationOffset = -90;

// It stands on the origin and faces -X, where the vehicle is.
std::shared_ptr<Mesh> MakeScreenMesh() {
    constexpr int Columns = 48;
    constexpr Vector2 Size{6.4f, 2.4f};
    constexpr float TightestRadius = 2.5f;

    MeshData data;
    for (int column = 0; column < Columns; ++column) {
        const Vector2 u = Vector2(column, column + 1) / static_cast<float>(Columns);
        // Runs from +Z to -Z: column 0 spans z 3.2 to about 3.07, and column 47 ends at -3.2.
        const Vector2 z = (0.5f - u) * Size.x;
        data.AddQuad({Vector3(0, Size.y, z[0]), {0, Size.y, z[1]}, {0, 0, z[1]}, {0, 0, z[0]}}, {u[0], 0}, {u[1], 1});
    }
    // Rolls the flat sheet onto a cylinder around x = -2.5, with z as the arc length, so the
    // picture is not stretched. The middle stays put; an edge at z 3.2 has the angle 1.28 and goes
    // to x -1.78, z 2.39. There must be one delta per vertex, in the order of the positions.
    for (const auto& flat : data.Positions) {
        const float angle = flat.z / TightestRadius;
        const Vector3 bent{(std::cos(angle) - 1) * TightestRadius, flat.y, std::sin(angle) * TightestRadius};
        data.BlendShape.PositionDeltas.push_back(bent - flat);
    }
    return std::make_shared<Mesh>(std::move(data), "Screen");
}

}  // namespace

std::shared_ptr<SceneTemplate> MakeVirtualDisplayTemplate() {
    const auto description = Json::parse(R"({"name": "VirtualDisplay", "components": [
        {"type": "MeshRenderer", "mesh": "screen", "materials": ["picture"]},
        {"type": "Spawnable"},
        {"type": "SpawnAnimationController"}]})");
    // The keys are the names that the description uses for its mesh and material, so the two must
    // be changed together.
    const SceneTemplate::Assets assets{{"screen", MakeScreenMesh()},
                                       {"picture", Material::Create(Shader::Get("Unlit"))}};
    return std::make_shared<SceneTemplate>("VirtualDisplay", description, assets);
}

// The position handle hangs beneath the rotation handle, so a turn swings the screen around the
// parent's origin, while its scale leaves the distance alone. The header must declare
// rotationHandle first, because members are initialised in that order and positionHandle is made
// from it.
VirtualDisplayLoader::VirtualDisplayLoader(std::shared_ptr<SceneTemplate> virtualDisplayTemplate, SceneObject& parent)
    : SceneryLoader("Cancelled loading virtual display: '"),
      virtualDisplayTemplate(std::move(virtualDisplayTemplate)),
      rotationHandle(parent.CreateChild("DisplayRotation").Transform()),
      positionHandle(rotationHandle->Object().CreateChild("DisplayPosition").Transform()) {}

void VirtualDisplayLoader::Start() {
    Observe(&VeloraState::EnvironmentState, &EnvironmentState::ActiveVirtualDisplayId)
        .Subscribe(Lifetime(), [this](const NullableString& displayId) {
            const auto newest = change.RestartWithin(Lifetime());
            ChangeDisplay(displayId).Forget(newest);
        });
    for (const auto& [field, set] :
         {std::pair(&EnvironmentState::VirtualDisplayAngle, &VirtualDisplayLoader::SetAngle),
          std::pair(&EnvironmentState::VirtualDisplayDistance, &VirtualDisplayLoader::SetDistance),
          std::pair(&EnvironmentState::VirtualDisplaySizeRatio, &VirtualDisplayLoader::SetSize)}) {
        Observe(&VeloraState::EnvironmentState, field).Subscribe(Lifetime(), [this, set](float value) {
            (this->*set)(value, AnimationDuration);
        });
    }
    // Puts the handles where the state says without an animation, ending any placement tween that
    // is already running.
    ApplyPlacementNow();
}

Task<> VirtualDisplayLoader::ChangeDisplay(NullableString displayId) {
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* info = IsNullOrEmpty(displayId) ? nullptr : domain->GetVirtualDisplayById(displayId);
    const auto picture = info ? BuiltInAssets::Load<Texture>(info->VirtualDisplayTexture) : nullptr;

    // Listeners hear at once that no display follows, before the old one has finished leaving.
    if (!picture) objectSpawned.Emit(nullptr);
    co_await DespawnCurrent();
    // Not reached when a newer id ends this change during the wait; the newer change then spawns
    // its own screen.
    if (picture) SpawnDisplay(picture);
}

void VirtualDisplayLoader::SpawnDisplay(const std::shared_ptr<Texture>& picture) {
    auto& instance = CreateCurrent(*virtualDisplayTemplate, positionHandle->Object());
    const auto renderers = instance.GetComponentsInChildren<MeshRenderer>();
    // Must be filled before the placement is applied, as SetDistance bends the renderers in this
    // list; a fresh screen would otherwise miss the current curvature.
    displayRenderers.assign(renderers.begin(), renderers.end());
    objectSpawned.Emit(&instance);
    ApplyPlacementNow();
    for (auto* renderer : renderers) renderer->Material()->SetTexture(MaterialParameterConstants::BaseMap, picture);

    if (auto* animation = instance.GetComponent<SpawnAnimationController>()) {
        animation->PlaySpawnAnimation().Forget(Lifetime());
    } else {
        DebugConsole::LogError(LogScope::Vehicle,
                               "No SpawnAnimationController was found. The virtual display template needs one.");
    }
}

void VirtualDisplayLoader::ApplyPlacementNow() {
    const auto& state = OrinRedux::State().EnvironmentState;
    SetAngle(state.VirtualDisplayAngle, Seconds(0));
    SetDistance(state.VirtualDisplayDistance, Seconds(0));
    SetSize(state.VirtualDisplaySizeRatio, Seconds(0));
}

void VirtualDisplayLoader::SetAngle(float degrees, Seconds duration) {
    // A state angle of 30 turns the handle to -60 degrees. The tween starts from the present
    // rotation, so a change halfway through continues without a jump.
    const auto to = AngleAxis(BaseRotationOffset + degrees, Directions::Up);
    Move(angleTween, duration, [=, this, from = rotationHandle->LocalRotation()](float progress) {
        rotationHandle->SetLocalRotation(Lerp(from, to, progress));
    });
}

void VirtualDisplayLoader::SetDistance(float ratio, Seconds duration) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    // Ratio 0.25 gives a distance of 4.5 and, with the range reversed below, a curvature of 37.5.
    const auto to = DistanceDirection * Lerp(MinDistance, MaxDistance, ratio);
    Move(distanceTween, duration, [=, this, from = positionHandle->LocalPosition(), bent = curvature](float progress) {
        positionHandle->SetLocalPosition(Lerp(from, to, progress));
        // The nearer the screen, the more it curves around the vehicle.
        curvature = Lerp(bent, Lerp(MaxCurvature, MinCurvature, ratio), progress);
        for (const auto& renderer : displayRenderers) {
            // Handles of a screen that has been destroyed are empty and are passed over.
            if (renderer) renderer->SetBlendShapeWeight(curvature);
        }
    });
}

void VirtualDisplayLoader::SetSize(float ratio, Seconds duration) {
    // Ratio 0 gives half size, 1/3 the original size and 1 double size. The mesh has its lower
    // edge at the handle's height, so the screen grows upwards.
    const Vector3 to(Lerp(1 / MaxScaleMultiplier, MaxScaleMultiplier, std::clamp(ratio, 0.0f, 1.0f)));
    Move(sizeTween, duration, [=, this, from = positionHandle->LocalScale()](float progress) {
        positionHandle->SetLocalScale(Lerp(from, to, progress));
    });
}

// Jumps when there is no screen to be seen moving.
void VirtualDisplayLoader::Move(Tween& tween, Seconds duration, const std::function<void(float)>& apply) {
    // Comes before the jump too, or the older tween would go on and overwrite it.
    tween.Kill();
    if (duration == Seconds(0) || displayRenderers.empty()) return apply(1);
    tween = Tweens::Run(*this, duration, apply);
}

}  // namespace corvane
