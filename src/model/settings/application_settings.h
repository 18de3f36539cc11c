// All settings of an application, read from its package folder.
#pragma once

#include <filesystem>

#include "core/context/version.h"
#include "model/domain/domain_settings.h"
#include "model/materials/material_preset.h"
#include "model/materials/shader_service_resources.h"
#include "model/settings/content_settings.h"
#include "model/settings/device_settings.h"
#include "model/settings/interface_settings.h"
#include "model/settings/localization_settings.h"
#include "model/settings/service_settings.h"
#include "model/settings/test_run_settings.h"
#include "model/vehicle/vehicle_light_color.h"

namespace corvane {

// Gives the runtime version a type of its own, under which it can be registered like the other
// records.
struct CorvaneVersion {
    Version RuntimeVersion;

    // A version whose text is "1.2.3" gives "RuntimeVersion: 1.2.3".
    std::string ToString() const { return "RuntimeVersion: " + RuntimeVersion.ToString(); }
};

// A new record needs three things: a member here, a load call in LoadApplicationSettings and a
// place in Records. If the last is forgotten, it is loaded but not handed out for registration. As
// registration goes by type, no two members should share one.
struct ApplicationSettings {
    // The members are named after their types. The corvane:: prefix keeps the type reachable,
    // because an unqualified name would change its meaning within the class, which compilers may
    // reject.
    corvane::CorvaneVersion CorvaneVersion;
    corvane::ApkInjectionSettings ApkInjectionSettings;
    corvane::AssetBundleFileRegister AssetBundleFileRegister;
    corvane::DomainInclusionSettings DomainInclusionSettings;
    corvane::GestureSettings GestureSettings;
    corvane::LocalizationSettings LocalizationSettings;
    corvane::LogSettings LogSettings;
    corvane::MaterialPresetsContainer MaterialPresetsContainer;
    corvane::ServiceSettings ServiceSettings;
    corvane::ShaderServiceResources ShaderServiceResources;
    corvane::SupportedDevices SupportedDevices;
    corvane::TestRunSettings TestRunSettings;
    corvane::ToastSettings ToastSettings;
    corvane::TriggerGroupSettings TriggerGroupSettings;
    corvane::TriggerIconSettings TriggerIconSettings;
    corvane::UISettings UISettings;
    corvane::VehicleLightColorCache VehicleLightColorCache;

    // Every record above, for the root to register each under its own type.
    static auto Records(auto& self) {
        // std::tie makes a tuple of references, not copies, so the settings object must outlive
        // whatever holds them. Through auto&, a const object yields const references and a mutable
        // one mutable references.
        return std::tie(self.CorvaneVersion, self.ApkInjectionSettings, self.AssetBundleFileRegister,
                        self.DomainInclusionSettings, self.GestureSettings, self.LocalizationSettings, self.LogSettings,
                        self.MaterialPresetsContainer, self.ServiceSettings, self.ShaderServiceResources,
                        self.SupportedDevices, self.TestRunSettings, self.ToastSettings, self.TriggerGroupSettings,
                        self.TriggerIconSettings, self.UISettings, self.VehicleLightColorCache);
    }
};

// Reads version.json and the files of settings/. What it throws names the file and the field.
ApplicationSettings LoadApplicationSettings(const std::filesystem::path& packageFolder);

}  // namespace corvane
