/*
 * Maps enumeration values to text keys in one of two ways. Where the key ends in the member's
 * name, KeyByName checks the range and builds it; where several values share a text or the names
 * differ, a switch chooses. Most values without a text go through Missing, which logs and returns
 * the name, so that something readable can still be shown.
 */
#include "model/localization/localization_keys.h"

#include "core/logging/debug_console.h"
#include "engine/text/format.h"

namespace corvane {

namespace {

// The result is the bare value and not a key with a folder, so a failed lookup can be recognised
// by it.
template <class Enum>
std::string Missing(std::string_view what, Enum value) {
    DebugConsole::LogWarning(LogScope::Localization, Format("Missing {0} localization key: {1}", what, value));
    return Format("{0}", value);
}

// For the enumerations whose keys end in the names of their members.
template <class Enum>
std::string KeyByName(std::string_view folder, Enum value, Enum last, std::string_view what) {
    // The members have to run without gaps from zero to last. HeadsetMeshingMode::Medium gives
    // "HeadsetMeshingModes/Medium", while a value of 3 lies past High and goes to Missing. A
    // member added after last needs the caller's bound moved too.
    return value >= Enum{} && value <= last ? Format("{0}/{1}", folder, value) : Missing(what, value);
}

std::string CalibrationKey(std::string_view name) {
    return Format("Settings/Tabs/General/Headsets/CalibrateHeadset/{0}", name);
}

}  // namespace

// Some phases share a text: Initialize reads as Scanning, and Recenter as Running.
std::string CalibrationPhaseExtensions::ToLocalizedState(CalibrationPhase phase) {
    using enum CalibrationPhase;
    switch (phase) {
        case Scanning:
        case Initialize: return CalibrationKey("Scanning");
        case ManualRequired: return CalibrationKey("ManualRequired");
        case Running:
        case Recenter: return CalibrationKey("CalibrationRunning");
        case Starting: return CalibrationKey("CalibrationStarting");
        case Success: return CalibrationKey("CalibrationSuccess");
        case Failure: return CalibrationKey("CalibrationFailure");
        // A real key and not an empty string, so None resolves like the other phases and logs no
        // warning.
        case None: return "Global/Empty";
    }
    // Each named phase returns above, so only a value outside the enumeration gets here.
    return Missing("CalibrationState", phase);
}

// Overrides the wording for only some phases and leaves the rest to ToLocalizedState, including
// the warning for unknown values.
std::string CalibrationPhaseExtensions::ToLocalizedStateControlDevice(CalibrationPhase phase) {
    using enum CalibrationPhase;
    switch (phase) {
        case Scanning:
        case Initialize: return CalibrationKey("ControlCalibrationScanning");
        case ManualRequired: return CalibrationKey("ControlCalibrationManualRequired");
        // Starting is shown here with the text of Running, "CalibrationRunning", whereas the
        // headset shows "CalibrationStarting".
        case Starting: return ToLocalizedState(Running);
        default: return ToLocalizedState(phase);
    }
}

std::string HeadsetTrackingModeExtensions::ToLocalizationKey(HeadsetTrackingMode mode) {
    return KeyByName("HeadsetTrackingModes", mode, HeadsetTrackingMode::SpatialAnchor, "HeadsetTrackingMode");
}

std::string MeshingModeExtensions::ToLocalizationKey(HeadsetMeshingMode mode) {
    return KeyByName("HeadsetMeshingModes", mode, HeadsetMeshingMode::High, "MeshingMode");
}

std::string FirmwareUpdateStatusExtensions::ToLocalizedKey(FirmwareUpdateStatus status) {
    using enum FirmwareUpdateStatus;
    // Depends on the order of the enumeration: None comes before Starting, and Done is the last
    // member.
    if (status < Starting || status > Done) return {};
    // WaitingForReboot borrows the text of Rebooting, so it needs no key of its own.
    return Format("HeadsetFirmwareUpdateStatus/{0}", status == WaitingForReboot ? Rebooting : status);
}

std::string UpdateStatusExtensions::ToLocalizedState(UpdateStatus status) {
    switch (status) {
        case UpdateStatus::DownloadingApk:
        // Downloading and exporting appear as one step.
        case UpdateStatus::ExportingApk: return "Settings/Tabs/General/Headsets/UpdateHeadset/ExportingApk";
        case UpdateStatus::InstallingApk: return "Settings/Tabs/General/Headsets/UpdateHeadset/InstallingApk";
        // None, Completed and Failed end here too, so an empty result is normal and is not logged.
        default: return {};
    }
}

std::string SpawnAnimationTypeExtensions::ToLocalizedState(SpawnAnimationType type) {
    return KeyByName("Settings/Tabs/General/Vehicle/SpawnAnimation", type, SpawnAnimationType::Fade,
                     "SpawnAnimationType");
}

std::string VehicleInfoCanvasTypeExtensions::ToLocalizedState(VehicleInfoCanvasType type) {
    return KeyByName("Settings/Tabs/General/Vehicle/InfoCanvasType", type, VehicleInfoCanvasType::None,
                     "VehicleInfoCanvasType");
}

std::string EnvironmentIlluminationTypeExtensions::ToLocalizedState(EnvironmentIlluminationType type) {
    switch (type) {
        case EnvironmentIlluminationType::Dark: return "Settings/Tabs/Environment/Lighting/IlluminationDark";
        case EnvironmentIlluminationType::Light: return "Settings/Tabs/Environment/Lighting/IlluminationLight";
    }
    // Logs by itself instead of calling Missing, because the result has to be empty and not the
    // value's name.
    DebugConsole::LogWarning(LogScope::Localization,
                             Format("Missing EnvironmentIlluminationType localization for type: {0}", type));
    return {};
}

std::string ScreensaverColorSwitchModeExtensions::ToLocalizedState(ScreensaverColorSwitchMode mode) {
    return KeyByName("Settings/Tabs/General/Screensaver/ColorSwitchMode", mode, ScreensaverColorSwitchMode::AllPerLoop,
                     "ScreensaverColorSwitchMode");
}

std::string ToastTypeExtensions::ToLocalizationKey(ToastType type) {
    return KeyByName("Toasts/Headers", type, ToastType::Warning, "ToastType");
}

}  // namespace corvane
