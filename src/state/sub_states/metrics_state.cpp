#include "state/sub_states/metrics_state.h"

#include "core/utilities/find_first.h"
#include "core/utilities/string_extensions.h"
#include "engine/text/format.h"
#include "model/domain/i_domain.h"
#include "state/sub_states/text_forms.h"

namespace corvane {

namespace {

using ItemName = std::string (*)(const VehicleSettings& vehicle, const std::string& id);

// Turns a failed lookup into an empty text, so callers can pass the pointer straight in. The
// result is a copy and does not depend on the lifetime of the record.
template <class Record>
std::string FieldOrEmpty(const Record* record, std::string Record::* field) {
    return record ? record->*field : "";
}

std::string ColorName(const VehicleSettings& vehicle, const std::string& id) {
    const auto* color = FindFirst(vehicle.VehicleExteriorMaterials, &VehicleExteriorMaterial::ColorId, id);
    // The localized name is treated as a path of which the last part is shown: "Paint/Red" gives
    // "Red".
    return StringExtensions::LastFromSplit(FieldOrEmpty(color, &VehicleExteriorMaterial::LocalizedName), "/");
}

std::string TriggerName(const VehicleSettings& vehicle, const std::string& id) {
    const auto* trigger = FindFirst(vehicle.AvailableTriggers, &TriggerInfo::Id, id);
    return StringExtensions::LastFromSplit(FieldOrEmpty(trigger, &TriggerInfo::LocalizedNameKey), "/");
}

std::string Sessions(const std::vector<DateTimeValue>& sessions, std::string_view dateFormat) {
    return JoinTexts(sessions, [&](const DateTimeValue& entry) {
        return Format("{0}: {1}", entry.DateTime.ToString(dateFormat), entry.Value);
    });
}

// Each entry brings its own leading line break: shares of 60 and 40 for A and B, with the
// separator ",", give "\nA: 60%,\nB: 40%". The callback receives the key and may put an indent
// before the name.
std::string Shares(const std::vector<KeyFloatValue>& shares, std::string_view separator, auto name) {
    return JoinTexts(
        shares, [&](const KeyFloatValue& share) { return Format("\n{0}: {1}%", name(share.Key), share.Value); },
        separator);
}

std::string VariantShares(const VehicleSettings& vehicle, const KeyFloatValueList& variant, ItemName itemName) {
    std::string name =
        FieldOrEmpty(vehicle.GetVehicleModelVariantSettings(variant.Key), &VehicleModelVariantSettings::DisplayName);
    // Covers two cases: a variant key without settings in this vehicle, and settings whose display
    // name is empty.
    if (name.empty()) name = MetricsState::DefaultVariantName;
    // Shares puts the line break before the name, so these tabs land at the start of the line, one
    // level below the variant's single tab.
    const auto indentedName = [&](const std::string& id) { return "\t\t" + itemName(vehicle, id); };
    return Format("\n\t{0}:[{1}]", name, Shares(variant.KeyValueData, ",", indentedName));
}

std::string VehicleShares(const IDomain& domain, const std::vector<WrappedKeyFloatValueList>& vehicles,
                          ItemName itemName) {
    // The return type is spelled out because one branch returns a literal and the other the result
    // of Format, which leaves no single type to deduce.
    const auto vehicleText = [&](const WrappedKeyFloatValueList& entry) -> std::string {
        // The vehicle id is the part of the key before the "/": "v1/x" is looked up as "v1".
        const VehicleSettings* vehicle = domain.GetVehicleSettings(StringExtensions::FirstFromSplit(entry.Key, "/"));
        if (!vehicle) return "\n: []";
        const auto variantText = [&](const auto& variant) { return VariantShares(*vehicle, variant, itemName); };
        // The variants need no separator, because each variant text starts with its own line
        // break.
        return Format("\n{0}: [{1}]", vehicle->DisplayName, JoinTexts(entry.KeyValueData, variantText, ""));
    };
    return JoinTexts(vehicles, vehicleText, ",");
}

}  // namespace

bool MetricsState::AreVehicleMetricsAvailable(std::string_view vehicleId) const {
    // Yields a pointer that is read as a bool below. An entry counts as soon as its key matches,
    // even if it holds no shares.
    const auto mentions = [&](const auto& list) { return FindFirst(list, &WrappedKeyFloatValueList::Key, vehicleId); };
    return mentions(SelectedVehicleColors) || mentions(SelectedVehicleInteriorConfigurations) ||
           mentions(SelectedVehicleInteriorModifications);
}

std::string MetricsState::ToDomainString(const IDomain& domain) const {
    const auto vehicle = [&](const auto& id) {
        return FieldOrEmpty(domain.GetVehicleSettings(id), &VehicleSettings::DisplayName);
    };
    // This lookup gives a record, not a pointer, so there is no null case to map. The lambda
    // returns the name by value, which keeps it valid even if the record is a temporary.
    const auto music = [&](const auto& id) { return domain.GetBackgroundMusicById(id).Name; };
    const auto skybox = [&](const auto& id) { return FieldOrEmpty(domain.GetSkyboxById(id), &SkyboxInfo::Name); };
    const auto ground = [&](const auto& id) { return FieldOrEmpty(domain.GetGroundById(id), &GroundInfo::Name); };
    const auto display = [&](const auto& id) {
        return FieldOrEmpty(domain.GetVirtualDisplayById(id), &VirtualDisplayInfo::Name);
    };
    // The order of the rows is the order in the report. Colours are looked up among the vehicle's
    // materials, rims and interiors among its triggers.
    const std::pair<std::string_view, std::string> lists[] = {
        {"SessionsLastWeek", Sessions(SessionsLastWeek, DateTimeDayFormat)},
        {"SessionsLastYear", Sessions(SessionsLastYear, DateTimeMonthFormat)},
        {"SelectedVehicleModels", Shares(SelectedVehicleModels, ",", vehicle)},
        {"SelectedVehicleColors", VehicleShares(domain, SelectedVehicleColors, ColorName)},
        {"SelectedVehicleRims", VehicleShares(domain, SelectedVehicleRims, TriggerName)},
        {"SelectedVehicleInteriorConfigurations",
         VehicleShares(domain, SelectedVehicleInteriorConfigurations, TriggerName)},
        {"SelectedVehicleInteriorModifications",
         VehicleShares(domain, SelectedVehicleInteriorModifications, TriggerName)},
        {"SelectedBackgroundMusic", Shares(SelectedBackgroundMusic, ", ", music)},
        {"SelectedSkybox", Shares(SelectedSkybox, ", ", skybox)},
        {"SelectedGround", Shares(SelectedGround, ", ", ground)},
        {"SelectedVirtualDisplay", Shares(SelectedVirtualDisplay, ", ", display)},
    };
    std::string report = Format("Initialized: {0},\nAppStartCount: {1},\n\nAverageUsageDuration: {2}s", Initialized,
                                AppStartCount, AverageUsageDuration);
    // Each row brings the comma that closes the one before it, so the report ends without one. An
    // empty list still shows, as "SelectedSkybox: []".
    for (const auto& [name, entries] : lists) report += Format(",\n\n{0}: [{1}]", name, entries);
    return report;
}

}  // namespace corvane
