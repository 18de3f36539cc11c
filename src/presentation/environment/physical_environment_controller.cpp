/*
 * Enlarges the bounds of the infinite ground's mesh once, then sets its material whenever the
 * illumination type or the content domain changes. Both subscriptions end in ApplyMaterial, which
 * reads the two inputs afresh, so it does not matter which of them arrives last.
 */
#include "presentation/environment/physical_environment_controller.h"

#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "platform/bundles/built_in_assets.h"
#include "state/orin_redux.h"

namespace corvane {

void PhysicalEnvironmentController::Start() {
    if (const auto mesh = infiniteGroundRenderer ? infiniteGroundRenderer->Mesh() : nullptr) {
        // Extents are half sizes: 1000 / 2 gives 500 to either side on each axis, so culling by
        // bounds does not drop the ground while the viewer is near it.
        mesh->SetBounds({.Extents = Vector3(InfiniteGroundHeight / 2)});
    } else {
        DebugConsole::LogError(LogScope::Assets, "Infinite ground mesh is null.");
    }

    Observe(&VeloraState::EnvironmentState, &EnvironmentState::EnvironmentIlluminationType)
        .Subscribe(Lifetime(), [this](auto) { ApplyMaterial(); });
    // The illumination may be known before the domain that has its materials.
    ServiceLocator::Get<IContentManager>().DomainSubject().Subscribe(Lifetime(),
                                                                     [this](const auto&) { ApplyMaterial(); });
}

void PhysicalEnvironmentController::ApplyMaterial() {
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* illumination =
        domain->GetEnvironmentIlluminationByType(OrinRedux::State().EnvironmentState.EnvironmentIlluminationType);
    // With no illumination for the type, the ground keeps the material it has.
    if (!illumination || !infiniteGroundRenderer) return;
    infiniteGroundRenderer->SetSharedMaterial(BuiltInAssets::Load<Material>(illumination->InfiniteGroundMaterial));
}

}  // namespace corvane
