/*
 * Switches two separate sets: the renderers beneath the assigned custom lights change their
 * emission, and the objects of the light sources beneath the switch become active or inactive.
 * Both lists are gathered once, at the first enabling, and ToggleLights then works through them.
 */
#include "presentation/lights/vehicle_light_switch.h"

#include "core/logging/debug_console.h"
#include "engine/scene/scene_references.h"
#include "model/materials/material_parameter_constants.h"

namespace corvane {

void VehicleLightSwitch::ToggleLights(bool isOn) {
    using namespace MaterialParameterConstants;
    for (const auto& renderer : lightRenderers) {
        const auto material = renderer ? renderer->Material() : nullptr;
        if (!material) continue;
        // Lamps may use different shaders, so each property is set just where the material has it.
        if (material->HasProperty(EmissionStrength)) material->SetFloat(EmissionStrength, isOn ? 1 : 0);
        if (material->HasProperty(EmissionColor))
            material->SetColor(EmissionColor, isOn ? emissiveColor : defaultOffColor);
    }
    for (const auto& setter : vehicleLightPositionSets) {
        // The switch's own object is its trigger's to switch.
        if (setter && &setter->Object() != &Object()) setter->Object().SetActive(isOn);
    }
}

void VehicleLightSwitch::Read(JsonFields& fields) {
    fields.Optional("emissiveColor", emissiveColor);
    fields.Optional("defaultOffColor", defaultOffColor);
    fields.Optional("customLights", customLights);
}

void VehicleLightSwitch::OnEnabled() {
    // The exchange returns the old flag, so this builds the lists once. It has to precede
    // ToggleLights, which would find them empty, and follow Read, which supplies customLights.
    if (!std::exchange(isLightListCreated, true)) CreateLightLists();
    ToggleLights(true);
}

void VehicleLightSwitch::CreateLightLists() {
    if (customLights.empty())
        DebugConsole::LogWarning(LogScope::Vehicle, "No custom lights assigned to VehicleLightSwitch component!");
    for (const auto& light : customLights) {
        // A renderer beneath two assigned lights is listed twice, which merely sets the same
        // values again.
        if (light)
            std::ranges::copy(light->GetComponentsInChildren<MeshRenderer>(), std::back_inserter(lightRenderers));
    }
    std::ranges::copy(Object().GetComponentsInChildren<VehicleLightPositionSetter>(),
                      std::back_inserter(vehicleLightPositionSets));
}

}  // namespace corvane
