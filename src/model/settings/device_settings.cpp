/*
 * Reads the viewer settings by tablet model and the gestures of the headset. The JSON list of
 * devices becomes a map keyed by model, and reading insists on a "Default" entry, because
 * GetDeviceSetting falls back to it for a model that has none of its own.
 */
#include "model/settings/device_settings.h"

#include "engine/json/json_reader.h"

namespace corvane {

const SupportedDeviceSetting& SupportedDevices::GetDefaultDeviceSetting() const {
    // The key is made into a std::string for at(), whereas find and contains take the view as it
    // is, thanks to the map's std::less<>.
    return SupportedDevicesSettings.at(std::string(DefaultSettingModelName));
}

const SupportedDeviceSetting& SupportedDevices::GetDeviceSetting(std::string_view model) const {
    const auto entry = SupportedDevicesSettings.find(model);
    return entry == SupportedDevicesSettings.end() ? GetDefaultDeviceSetting() : entry->second;
}

void SupportedDeviceSetting::Read(JsonFields& fields) {
    fields.Optional("deviceName", DeviceName);
    fields.Optional("model", Model);
    fields.Optional("useUpscaler", UseUpscaler);
    fields.Optional("colorFormat", ColorFormat);
    fields.Optional("showQuitButtonInRelease", ShowQuitButtonInRelease);
    constexpr int MaxResolution = 8192;
    // The range of 1 to 8192 lies well within int, so the cast loses nothing.
    VehicleViewResolutionX = static_cast<int>(fields.Get("vehicleViewResolutionX").AsInteger(1, MaxResolution));
    VehicleViewResolutionY = static_cast<int>(fields.Get("vehicleViewResolutionY").AsInteger(1, MaxResolution));
}

void SupportedDevices::Read(JsonFields& fields) {
    const JsonNode list = fields.Get("supportedDevicesSettingsList");
    for (const JsonNode& node : list.Elements()) {
        const auto setting = node.As<SupportedDeviceSetting>();
        // Without a model an entry could not be looked up by one, so it is passed over and does
        // not count as a repeat.
        if (setting.Model.empty()) continue;
        // emplace leaves an existing key alone and reports false, so a second entry for a model
        // fails instead of replacing the first.
        if (!SupportedDevicesSettings.emplace(setting.Model, setting).second) node.Fail("repeats a model");
    }
    if (!SupportedDevicesSettings.contains(DefaultSettingModelName)) list.Fail("lacks the model 'Default'");
}

void Gesture::Read(JsonFields& fields) {
    fields.Optional("handShapeOrPose", HandShapeOrPose);
    fields.Required("type", Type);
}

void GestureSettings::Read(JsonFields& fields) {
    fields.Required("gestures", Gestures);
}

}  // namespace corvane
