// What depends on the device: the tablet's viewer by model, and the hand shapes that a headset looks for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/enum_names.h"
#include "model/headset/headset_modes.h"

namespace corvane {

class JsonFields;

enum class GraphicsFormat { Rgba8, Rgba16F };
CORVANE_ENUM_NAMES(GraphicsFormat, Rgba8, Rgba16F)

struct SupportedDeviceSetting {
    std::string DeviceName;
    std::string Model;  // As the system reports it.
    bool UseUpscaler = false;
    int VehicleViewResolutionX = 0;
    int VehicleViewResolutionY = 0;
    GraphicsFormat ColorFormat = GraphicsFormat::Rgba8;
    bool ShowQuitButtonInRelease = false;

    bool operator==(const SupportedDeviceSetting& other) const { return Model == other.Model; }

    void Read(JsonFields& fields);
};

struct SupportedDevices {
    static constexpr std::string_view DefaultSettingModelName = "Default";

    std::map<std::string, SupportedDeviceSetting, std::less<>> SupportedDevicesSettings;  // By model.

    // Loaded settings always have one; others throw std::out_of_range.
    const SupportedDeviceSetting& GetDefaultDeviceSetting() const;
    // The model's own entry, or else the default.
    const SupportedDeviceSetting& GetDeviceSetting(std::string_view model) const;

    void Read(JsonFields& fields);
};

struct Gesture {
    std::string HandShapeOrPose;  // The name under which the hand tracking knows it.
    GestureType Type = GestureType::None;

    void Read(JsonFields& fields);
};

struct GestureSettings {
    std::vector<Gesture> Gestures;  // The first that matches wins.

    void Read(JsonFields& fields);
};

}  // namespace corvane
