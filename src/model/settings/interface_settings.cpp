/*
 * Reads the authored settings of the operator screen and picks the icon or style for a toast type
 * or log level. Where a Read sets limits, it takes all its fields first and then tests the stored
 * values. The two lookups treat unknown values differently: a toast type throws, while a log level
 * gets a plain style.
 */
#include "model/settings/interface_settings.h"

#include <stdexcept>

#include "engine/json/json_reader.h"
#include "engine/text/format.h"

namespace corvane {

// The reference points into this object, so it is valid only as long as the settings are.
const IconName& ToastIconSettings::GetIcon(ToastType toastType) const {
    // There is no default label, so a compiler that warns of unhandled enumerators can point here
    // when a toast type is added.
    switch (toastType) {
        case ToastType::Success: return SuccessIcon;
        case ToastType::Info: return InfoIcon;
        case ToastType::Warning: return WarningIcon;
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    throw std::out_of_range(Format("Unable to get icon for toast type {0}", toastType));
}

// Returns a copy because the style for other levels is a temporary, to which a reference would
// dangle.
LogSettings::LevelStyle LogSettings::Style(LogLevel level) const {
    switch (level) {
        case LogLevel::Success: return Success;
        case LogLevel::Info: return Info;
        case LogLevel::Warning: return Warning;
        case LogLevel::Error: return Error;
        // The colour has to be given, as LevelStyle's own default is 1, 1, 1, 1; Icon is left at
        // its default, an empty name.
        default: return {.BackgroundColor{0, 0, 0, 1}};
    }
}

void TabData::Read(JsonFields& fields) {
    fields.Required("tabTemplate", TabTemplate);
    fields.Optional("isHidden", IsHidden);
    fields.Required("toggleOnSprite", ToggleOnSprite);
    fields.Required("toggleOffSprite", ToggleOffSprite);
}

void AppData::Read(JsonFields& fields) {
    fields.Required("appName", AppName);
    fields.Optional("appIcon", AppIcon);
    fields.Optional("loadingScreen", LoadingScreen);
    fields.Optional("vehicleItemLogo", VehicleItemLogo);
}

void UISettings::Read(JsonFields& fields) {
    fields.Required("tabsData", TabsData);
    fields.Required("appData", AppData);
    if (TabsData.empty()) fields.Fail("tabsData", "must not be empty");
    // GetAppData picks index 0 or 1, so with a single entry it would throw for a plus domain.
    // Further entries are accepted, but it does not pick them.
    if (AppData.size() < 2) fields.Fail("appData", "needs one entry for regular domains and one for plus domains");
}

void ToastIconSettings::Read(JsonFields& fields) {
    fields.Required("successIcon", SuccessIcon);
    fields.Required("infoIcon", InfoIcon);
    fields.Required("warningIcon", WarningIcon);
}

void ToastSettings::Read(JsonFields& fields) {
    fields.Optional("movementDuration", MovementDuration);
    fields.Optional("autoHideDelay", AutoHideDelay);
    fields.Required("toastIconSettings", ToastIconSettings);
    // Zero is accepted for both times; only values below it fail.
    if (MovementDuration < Seconds::zero()) fields.Fail("movementDuration", "must not be negative");
    if (AutoHideDelay < Seconds::zero()) fields.Fail("autoHideDelay", "must not be negative");
}

void TriggerGroupSettings::Read(JsonFields& fields) {
    fields.Required("groups", Groups);
}

void TriggerIconSettings::Read(JsonFields& fields) {
    // The order matters, as triggers refer to icons by position: an icon inserted at index 1
    // shifts all later ones, and triggers that meant them show another.
    fields.Required("icons", Icons);
}

void LogSettings::Read(JsonFields& fields) {
    fields.Optional("localLogFileCount", LocalLogFileCount);
    fields.Optional("remoteLogFileCount", RemoteLogFileCount);
    fields.Optional("success", Success);
    fields.Optional("info", Info);
    fields.Optional("warning", Warning);
    fields.Optional("error", Error);
    // For both counts 1 is the least that passes, so 0 can't be used to turn the log files off.
    if (LocalLogFileCount < 1) fields.Fail("localLogFileCount", "must be at least 1");
    if (RemoteLogFileCount < 1) fields.Fail("remoteLogFileCount", "must be at least 1");
}

void LogSettings::LevelStyle::Read(JsonFields& fields) {
    fields.Optional("backgroundColor", BackgroundColor);
    fields.Optional("icon", Icon);
}

}  // namespace corvane
