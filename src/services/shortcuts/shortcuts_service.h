// Lets the operator run the show from a keyboard. Each key asks for what the matching touch would.
#pragma once

#include <string>
#include <vector>

#include "engine/lifetime/service.h"
#include "engine/tasks/task.h"

namespace corvane {

class IActionMap;
class InputActions;

class ShortcutsService final : public Service {
public:
    // Triggers are found by their icon and their group.
    static constexpr int TriggerIconHeadlightsId = 3;
    static constexpr int TriggerIconRulerId = 7;
    static constexpr int LegacyLightsTriggerGroupId = 3;
    static constexpr int FrontLightsTriggerGroupId = 21;
    static constexpr int RearLightsTriggerGroupId = 33;
    // Long enough for a new vehicle to be given its first variant.
    static constexpr Seconds LoadingDelay{0.01};

    ShortcutsService(IActionMap& actionMap, InputActions& inputActions);

private:
    void OnLoadNextVehicle();
    Task<> OnLoadPreviousVehicle();
    void OnToggleDimensions();
    void OnToggleLights();

    // These return whether there was anything to step to.
    bool StepVehicle(int direction);
    bool StepModelVariant(int direction);
    void AdvanceLights(const std::string& category, std::vector<int> groups);

    IActionMap& actionMap;
};

}  // namespace corvane
