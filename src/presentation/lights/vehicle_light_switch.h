// Lights a set of lamps, and shows the light sources beneath its own object, for as long as it is enabled.
#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "presentation/lights/vehicle_light_position_setter.h"

namespace corvane {

class VehicleLightSwitch final : public Component {
public:
    void ToggleLights(bool isOn);

    void Read(JsonFields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { ToggleLights(false); }

    void CreateLightLists();

    Color emissiveColor = Color::White();
    Color defaultOffColor = Color::Black();
    std::vector<Handle<SceneObject>> customLights;

    bool isLightListCreated = false;
    std::vector<Handle<MeshRenderer>> lightRenderers;
    std::vector<Handle<VehicleLightPositionSetter>> vehicleLightPositionSets;
};

}  // namespace corvane
