/*
 * Turns keyboard actions into requests to the action map, or to the scale manager for zooming. The
 * vehicle shortcuts treat vehicles and their variants as one long sequence: a step first tries the
 * variants of the active vehicle and moves to another vehicle only when there is none left in that
 * direction. The trigger shortcuts pick their targets from a copy of the trigger list by icon and
 * group.
 */
#include "services/shortcuts/shortcuts_service.h"

#include "content/domains/i_content_manager.h"
#include "core/input/input_actions.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/tasks/waits.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/shell/scale_manager.h"

namespace corvane {
namespace {

using ServiceLocator::Get;

// A copy, since each request changes the live list.
std::vector<TriggerInfo> TriggersWhere(const std::function<bool(const TriggerInfo&)>& matches) {
    std::vector<TriggerInfo> triggers;
    std::ranges::copy_if(OrinRedux::State().TriggerState.AvailableHeroTriggers, std::back_inserter(triggers), matches);
    return triggers;
}

// None until one of them is active.
std::vector<VehicleModelVariantSettings> VariantsOfActiveVehicle() {
    const auto& state = OrinRedux::State().VehicleState;
    const auto* vehicle = Get<IContentManager>().DomainSettings()->GetVehicleSettings(state.ActiveVehicleId);
    // With an empty result StepModelVariant finds nothing to step to, so the shortcut moves on to
    // another vehicle.
    if (!vehicle || IsNullOrEmpty(state.ActiveVehicleModelVariantId)) return {};
    return vehicle->AvailableModelVariants;
}

}  // namespace

ShortcutsService::ShortcutsService(IActionMap& actionMap, InputActions& inputActions) : actionMap(actionMap) {
    const auto& keyboard = inputActions.Keyboard();
    keyboard.UIZoomIn.Subscribe(Lifetime(), [] { Get<ScaleManager>().IncreaseUi(); });
    keyboard.UIZoomOut.Subscribe(Lifetime(), [] { Get<ScaleManager>().DecreaseUi(); });
    keyboard.LoadNextVehicle.Subscribe(Lifetime(), [this] { OnLoadNextVehicle(); });
    // This handler waits after its request, so the task is bound to the service's lifetime.
    keyboard.LoadPreviousVehicle.Subscribe(Lifetime(), [this] { OnLoadPreviousVehicle().Forget(Lifetime()); });
    keyboard.ToggleDimensions.Subscribe(Lifetime(), [this] { OnToggleDimensions(); });
    keyboard.ToggleVehicleLights.Subscribe(Lifetime(), [this] { OnToggleLights(); });
}

void ShortcutsService::OnLoadNextVehicle() {
    if (!StepModelVariant(1)) StepVehicle(1);
}

Task<> ShortcutsService::OnLoadPreviousVehicle() {
    // The order counts: the vehicle is changed only if no variant precedes the active one. After a
    // step between variants, or without any vehicles, there is nothing to wait for.
    if (StepModelVariant(-1) || !StepVehicle(-1)) co_return;
    // Going backwards, a vehicle is entered at its last variant.
    co_await Delay(LoadingDelay);
    // Looked up after the delay, so that the variants are those of the vehicle active by then.
    if (const auto variants = VariantsOfActiveVehicle(); !variants.empty())
        actionMap.RequestSetActiveVehicleModelVariant(variants.back().VehicleModelVariantId);
}

bool ShortcutsService::StepVehicle(int direction) {
    const auto vehicles = Get<IContentManager>().GetSortedAvailableVehicles();
    const auto count = std::ssize(vehicles);
    if (count == 0) return false;
    const auto active =
        std::ranges::find(vehicles, OrinRedux::State().VehicleState.ActiveVehicleId, &VehicleSettings::VehicleId);
    const auto position = active == vehicles.end() ? -1 : active - vehicles.begin();
    // The sum before the addition can be as low as -2, and the remainder of a negative number
    // would be no valid index. Adding the count twice keeps it from going negative even with a
    // single vehicle. With four vehicles, a step back from position 0 gives (0 - 1 + 8) % 4 = 3,
    // the last one. If the active vehicle is not in the list, a step forward gives (-1 + 1 + 8) %
    // 4 = 0, the first.
    actionMap.RequestSetActiveVehicle(vehicles[(position + direction + 2 * count) % count]->VehicleId);
    return true;
}

bool ShortcutsService::StepModelVariant(int direction) {
    const auto variants = VariantsOfActiveVehicle();
    const auto active = std::ranges::find(variants, OrinRedux::State().VehicleState.ActiveVehicleModelVariantId,
                                          &VehicleModelVariantSettings::VehicleModelVariantId);
    const auto target = active - variants.begin() + direction;
    // Variants do not wrap round, unlike vehicles. With three variants and the last one active, a
    // step forward gives target 3 and so false, which lets the caller change the vehicle. An empty
    // list ends here too, as the search then returns its end.
    if (active == variants.end() || target < 0 || target >= std::ssize(variants)) return false;
    actionMap.RequestSetActiveVehicleModelVariant(variants[target].VehicleModelVariantId);
    return true;
}

void ShortcutsService::OnToggleDimensions() {
    const auto rulers = TriggersWhere([](const auto& trigger) { return trigger.IconIndex == TriggerIconRulerId; });
    if (rulers.empty()) DebugConsole::LogWarning(LogScope::Testing, "No dimension trigger found.");
    // Each ruler is flipped by its own state, so a mixed set stays mixed.
    for (const auto& ruler : rulers) actionMap.RequestSetTriggerActive(ruler.Id, !ruler.Active);
}

void ShortcutsService::OnToggleLights() {
    // Front and rear advance independently, each within its own list of lights.
    AdvanceLights("front", {LegacyLightsTriggerGroupId, FrontLightsTriggerGroupId});
    AdvanceLights("rear", {RearLightsTriggerGroupId});
}

void ShortcutsService::AdvanceLights(const std::string& category, std::vector<int> groups) {
    const auto lights = TriggersWhere([&](const auto& trigger) {
        return trigger.IconIndex == TriggerIconHeadlightsId && std::ranges::count(groups, trigger.GroupIndex) > 0;
    });
    if (lights.empty()) DebugConsole::LogWarning(LogScope::Testing, "No " + category + " light triggers found");
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // With three lights and the first active, only the second is requested; from the third,
        // the index wraps to the first. The active flags come from the copy, so a light switched
        // on in this pass does not pass the step on to the next.
        if (lights[i].Active) actionMap.RequestSetTriggerActive(lights[(i + 1) % lights.size()].Id, true);
    }
}

}  // namespace corvane
