/*
 * Loads an application's settings from the JSON files of its package folder into one record, then
 * compares what no single file can show. Each file goes through the same small loader, which lets
 * the target record read itself from the document's root. The comparison of triggers with icons
 * only logs, so a bad icon index does not reject the settings.
 */
#include "model/settings/application_settings.h"

#include "core/logging/debug_console.h"
#include "engine/json/json_reader.h"
#include "engine/text/format.h"

namespace corvane {

namespace {

void CheckTriggerIcons(const ApplicationSettings& settings) {
    // std::ssize gives a signed count. Against the unsigned size(), an index of -1 would convert
    // to a huge number and be reported as beyond the list.
    const auto iconCount = std::ssize(settings.TriggerIconSettings.Icons);
    for (const auto& domain : settings.DomainInclusionSettings.Domains) {
        for (const auto& vehicle : domain->AvailableVehicles()) {
            for (const TriggerInfo& trigger : vehicle->AvailableTriggers) {
                // With 3 icons, 0 to 2 and any negative index pass, and 3 is the first to be
                // reported.
                if (trigger.IconIndex < iconCount) continue;
                // Only a warning: the trigger works without an icon, and a negative index asks for none.
                DebugConsole::LogWarning(LogScope::Assets,
                                         Format("domains.json: the iconIndex of trigger '{0}' of vehicle '{1}' is "
                                                "beyond the {2} icons of trigger_icons.json",
                                                trigger.Id, vehicle->VehicleId, iconCount));
            }
        }
    }
}

}  // namespace

ApplicationSettings LoadApplicationSettings(const std::filesystem::path& packageFolder) {
    // One generic lambda serves all the record types, since auto& binds to each of them and
    // ReadInto fills it in place.
    const auto load = [&](const std::filesystem::path& file, auto& record) {
        JsonDocument::Load(packageFolder / file, packageFolder).Root().ReadInto(record);
    };

    ApplicationSettings settings;
    // Fills the inner Version and not its wrapper, so the root of version.json is the version
    // itself.
    load("version.json", settings.CorvaneVersion.RuntimeVersion);
    load("settings/apk_injection.json", settings.ApkInjectionSettings);
    load("settings/devices.json", settings.SupportedDevices);
    load("settings/domains.json", settings.DomainInclusionSettings);
    load("settings/file_register.json", settings.AssetBundleFileRegister);
    load("settings/gestures.json", settings.GestureSettings);
    load("settings/light_colors.json", settings.VehicleLightColorCache);
    load("settings/localization.json", settings.LocalizationSettings);
    load("settings/logs.json", settings.LogSettings);
    load("settings/material_presets.json", settings.MaterialPresetsContainer);
    load("settings/services.json", settings.ServiceSettings);
    load("settings/shaders.json", settings.ShaderServiceResources);
    load("settings/test_runs.json", settings.TestRunSettings);
    load("settings/toasts.json", settings.ToastSettings);
    load("settings/trigger_groups.json", settings.TriggerGroupSettings);
    load("settings/trigger_icons.json", settings.TriggerIconSettings);
    load("settings/ui.json", settings.UISettings);
    // Needs both domains.json and trigger_icons.json loaded: with the icon list still empty, every
    // trigger with an index of 0 or more would be reported.
    CheckTriggerIcons(settings);
    return settings;
}

}  // namespace corvane
