/*
 * Follows the active ground id: a change sends the old ground off, puts the new one beneath the
 * vehicle rig and slides the plain ground to the height it asks for. Start records the plain
 * ground's resting position before it subscribes, since MoveBasicGround measures from it. A newer
 * id ends the change before it.
 */
#include "presentation/environment/ground_loader.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "engine/tweens/tweens.h"
#include "platform/bundles/built_in_assets.h"
#include "presentation/environment/ground_controller.h"
#include "state/orin_redux.h"

namespace corvane {

GroundLoader::GroundLoader(SceneObject& vehicleRig, Handle<SceneObject> basicGround)
    : SceneryLoader("Cancelled loading ground: '"), vehicleRig(vehicleRig), basicGround(std::move(basicGround)) {}

void GroundLoader::Start() {
    if (basicGround) initialBasicGroundLocalPosition = basicGround->Transform().LocalPosition();
    Observe(&VeloraState::EnvironmentState, &EnvironmentState::ActiveGroundId)
        .Subscribe(Lifetime(), [this](const NullableString& groundId) {
            const auto newest = change.RestartWithin(Lifetime());
            ChangeGround(groundId).Forget(newest);
        });
}

Task<> GroundLoader::ChangeGround(NullableString groundId) {
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* info = IsNullOrEmpty(groundId) ? nullptr : domain->GetGroundById(groundId);
    const auto ground = info ? BuiltInAssets::Load<SceneTemplate>(info->GroundController) : nullptr;

    // The new ground, which plays its own spawn animation, comes while the old one goes.
    auto despawn = DespawnCurrent();
    // A template without the component has no offset to give, so it is treated like no ground at
    // all.
    if (ground && ground->RootHasComponent("GroundController")) {
        // Overwrites the current instance, so DespawnCurrent must have taken the old one out
        // first.
        auto& instance = CreateCurrent(*ground, *vehicleRig);
        objectSpawned.Emit(&instance);
        MoveBasicGround(instance.GetComponent<GroundController>()->BasicGroundOffset());
    } else {
        MoveBasicGround(0);
        co_await despawn;
        objectSpawned.Emit(nullptr);
    }
}

void GroundLoader::MoveBasicGround(float offset) {
    if (!basicGround) return;
    Tweens::Kill(basicGround->Transform());
    // Measured from the resting position, so offsets do not add up: -0.2 and then -0.3 ends 0.3
    // below rest.
    Tweens::LocalPosition(basicGround->Transform(), initialBasicGroundLocalPosition + Directions::Up * offset,
                          LoadingAnimationDuration);
}

}  // namespace corvane
