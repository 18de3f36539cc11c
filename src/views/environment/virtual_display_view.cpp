/*
 * Ties the controls for the virtual screen to the environment state in both directions. The
 * operator's input goes out as requests to the action map, and the state that comes back is
 * written into the controls silently, so it sets off no new request. The list of pictures is built
 * separately, from the displays that belong to the active vehicle.
 */
#include "views/environment/virtual_display_view.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "model/environment/environment_constants.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

void VirtualDisplayView::Initialize() {
    auto& actions = ServiceLocator::Get<IActionMap>();
    SetupRotationalButtons(actions);
    SetupSliders(actions);
    Follow(Lifetime(), &VeloraState::EnvironmentState, [this](const auto& state) { OnEnvironmentStateChanged(state); });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleId,
           [this](const NullableString& vehicleId) { SetupAvailableVehicleVirtualDisplays(vehicleId); });
}

void VirtualDisplayView::SetupRotationalButtons(IActionMap& actions) {
    // The position in the array decides the angle: the first button asks for 0 degrees, the second
    // for 45 and the last for 7 * 45 = 315. Each handler keeps its own copy of the angle, since
    // the loop variable moves on.
    for (float angle = 0; auto& button : rotationButtons) {
        button.SetToggleGroup(&rotationGroup);
        button.OnValueChanged.Subscribe(Lifetime(), [&actions, angle](bool isOn) {
            // The button that goes off as another goes on must not send its angle too.
            if (isOn) actions.RequestSetVirtualDisplayAngle(angle);
        });
        angle += DegreesPerButton;
    }
}

void VirtualDisplayView::SetupSliders(IActionMap& actions) {
    const auto bind = [&](Slider& slider, Button& reset, void (IActionMap::*request)(float), float initial) {
        // The handlers outlive this call, so they copy the request and the initial value. A reset
        // does not move the slider itself, which follows when the state changes.
        slider.OnValueChanged.Subscribe(Lifetime(), [=, &actions](float ratio) { (actions.*request)(ratio); });
        reset.OnClick.Subscribe(Lifetime(), [=, &actions] { (actions.*request)(initial); });
    };
    bind(distanceSlider, resetDistanceButton, &IActionMap::RequestSetVirtualDisplayDistance,
         EnvironmentConstants::DefaultVirtualDisplayDistance);
    bind(sizeSlider, resetSizeButton, &IActionMap::RequestSetVirtualDisplaySizeRatio,
         EnvironmentConstants::DefaultVirtualDisplaySizeRatio);
}

void VirtualDisplayView::OnEnvironmentStateChanged(const EnvironmentState& state) {
    distanceSlider.SetValueWithoutNotify(state.VirtualDisplayDistance);
    sizeSlider.SetValueWithoutNotify(state.VirtualDisplaySizeRatio);
    for (float angle = 0; auto& button : rotationButtons) {
        // Compared with a tolerance because angles are floats. An angle between the steps, such as
        // 100, lights no button.
        button.SetIsOnSilently(Approximately(angle, state.VirtualDisplayAngle));
        angle += DegreesPerButton;
    }
}

void VirtualDisplayView::SetupAvailableVehicleVirtualDisplays(const NullableString& vehicleId) {
    const auto displays = ServiceLocator::Get<IContentManager>().GetVirtualDisplaysByVehicle(vehicleId);
    items.InstantiateChildren(displays.size());
    for (std::size_t i = 0; i < displays.size(); ++i) items[i].Setup(*displays[i], virtualDisplaysToggleGroup);
    // A vehicle without displays hides the whole view, along with the controls for direction,
    // distance and size.
    SetViewVisibility(!displays.empty());
}

}  // namespace corvane
