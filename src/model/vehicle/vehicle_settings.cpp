/*
 * Answers what a vehicle offers in a given model variant: its colours, default colour, triggers,
 * dimensions and description. The queries share one rule: a record that names no variants is open
 * to all, and one that names some is open only to those. Colours and triggers are returned as
 * copies that the caller may change, while the single lookups return pointers into the settings,
 * which last only as long as the vectors are left alone. Read fills the settings and rejects a
 * vehicle without its identifying names.
 */
#include "model/vehicle/vehicle_settings.h"

#include <algorithm>

#include "core/colors/hsv_color_comparer.h"
#include "core/utilities/find_first.h"
#include "core/utilities/string_extensions.h"
#include "engine/json/json_reader.h"

namespace corvane {

namespace {

// A null id is in no list, so without a variant only the records open to all remain.
bool Contains(const std::vector<std::string>& ids, const NullableString& id) {
    return id && std::ranges::find(ids, *id) != ids.end();
}

bool IsAvailableIn(const auto& record, const NullableString& variantId) {
    return record.AvailableInModelVariants.empty() || Contains(record.AvailableInModelVariants, variantId);
}

// Searches twice, so that a variant's own record wins even if a generic one is listed before it.
// Records that name only other variants are passed over, which can leave null.
template <class Record>
const Record* OwnOrGeneric(const std::vector<Record>& records, const NullableString& variantId) {
    const Record* own =
        FindFirst(records, [&](const Record& record) { return Contains(record.AvailableInModelVariants, variantId); });
    return own ? own : FindFirst(records, [](const Record& record) { return record.AvailableInModelVariants.empty(); });
}

// Has to stay a strict ordering, false for equal colours, because upper_bound relies on it.
bool IsListedBefore(const VehicleExteriorMaterial& a, const VehicleExteriorMaterial& b) {
    // Only the last part of the type name counts, so "Paint/Metallic" sorts as "Metallic".
    const std::string typeA = StringExtensions::LastFromSplit(a.LocalizedTypeName, "/");
    const std::string typeB = StringExtensions::LastFromSplit(b.LocalizedTypeName, "/");
    // As in a dictionary: case counts only between words that are otherwise the same, and small letters come first.
    if (!StringExtensions::EqualsIgnoringCase(typeA, typeB))
        return StringExtensions::ToLower(typeA) < StringExtensions::ToLower(typeB);
    // Small letters have the higher character codes, hence the reversed comparison: "metallic" is
    // listed before "Metallic".
    if (typeA != typeB) return typeA > typeB;
    // Within a type the first paint decides, as it stands for the colour in lists. Each colour
    // needs at least one here, since at() throws on an empty list.
    return HSVColorComparer::Compare(a.MaterialSettingsList.at(0).BaseColor, b.MaterialSettingsList.at(0).BaseColor) <
           0;
}

}  // namespace

std::vector<VehicleExteriorMaterial> VehicleSettings::GetVehicleVariantExteriorMaterials(
    const NullableString& variantId, bool sort) const {
    std::vector<VehicleExteriorMaterial> colors;
    // When sorting, each colour is inserted at its place, so the result is in order at every step,
    // as the binary search requires.
    for (const VehicleExteriorMaterial& color : VehicleExteriorMaterials) {
        if (!IsAvailableIn(color, variantId)) continue;
        // After its equals, which so keep their authored order.
        colors.insert(sort ? std::ranges::upper_bound(colors, color, IsListedBefore) : colors.end(), color);
    }
    return colors;
}

NullableString VehicleSettings::GetVehicleDefaultExteriorMaterialColorId(const NullableString& variantId) const {
    // A null or empty id becomes that of the first variant. If the vehicle lists no variants, the
    // id stays as it was given.
    const bool useDefaultVariant = IsNullOrEmpty(variantId) && !AvailableModelVariants.empty();
    const NullableString variant = useDefaultVariant ? AvailableModelVariants.front().VehicleModelVariantId : variantId;

    const auto* authored =
        FindFirst(VehicleDefaultExteriorColors, &VehicleModelDefaultExteriorColor::VehicleModelVariantId, variant);
    // An empty authored colour id counts as none and falls through to the first available colour.
    if (authored && !authored->ColorId.empty()) return authored->ColorId;

    const auto* first =
        FindFirst(VehicleExteriorMaterials, [&](const auto& color) { return IsAvailableIn(color, variant); });
    // Null only if no colour is open to the variant.
    return first ? NullableString(first->ColorId) : std::nullopt;
}

// Works on copies of the authored triggers and sets two things in each: whether it is active and
// whether it is hidden. The authored order is kept.
std::vector<TriggerInfo> VehicleSettings::GetVehicleVariantAvailableTriggers(
    const NullableString& variantId, const std::vector<std::string>& enabledTriggerIds) const {
    // Tells whether some trigger that is enabled and open to the variant passes the test.
    const auto variantHas = [&](auto test) {
        return std::ranges::any_of(AvailableTriggers, [&](const TriggerInfo& other) {
            return !other.DisabledInUI && IsAvailableIn(other, variantId) && test(other);
        });
    };
    const auto isSwitchedOn = [&](const TriggerInfo& trigger) {
        // Being named switches on a trigger of any type, whatever its default.
        if (Contains(enabledTriggerIds, trigger.Id)) return true;
        if (trigger.TriggerType != TriggerInfo::Type::Cycle) return trigger.Active;
        // The default of a cycle group yields to the member that was chosen.
        return trigger.Active && !variantHas([&](const TriggerInfo& other) {
                   // With rims A active by default and rims B named, B comes on and A goes off. If
                   // B is disabled or belongs to another variant, it does not count and A stays
                   // on.
                   return other.TriggerType == TriggerInfo::Type::Cycle && other.IsInGroupOf(trigger) &&
                          Contains(enabledTriggerIds, other.Id);
               });
    };

    std::vector<TriggerInfo> triggers;
    for (TriggerInfo trigger : AvailableTriggers) {
        if (trigger.DisabledInUI) continue;
        // Compared by id, so an entry made for another variant still counts as present if one with
        // the same id is open to this variant.
        const bool inVariant = variantHas([&](const TriggerInfo& other) { return other.Id == trigger.Id; });
        trigger.Active = inVariant && isSwitchedOn(trigger);
        // Only ever adds hiding: a trigger authored as hidden stays so in every variant.
        trigger.HiddenInUI = trigger.HiddenInUI || !inVariant;
        triggers.push_back(std::move(trigger));
    }
    return triggers;
}

const VehicleModelVariantSettings* VehicleSettings::GetVehicleModelVariantSettings(
    const NullableString& variantId) const {
    return FindFirst(AvailableModelVariants, &VehicleModelVariantSettings::VehicleModelVariantId, variantId);
}

const VehicleModelDimensionsInfo* VehicleSettings::GetVehicleDimensions(const NullableString& variantId) const {
    return OwnOrGeneric(Dimensions, variantId);
}

const VehicleGeneralInfo* VehicleSettings::GetVehicleGeneralInfo(const NullableString& variantId) const {
    return OwnOrGeneric(GeneralInfos, variantId);
}

void VehicleModelVariantSettings::Read(JsonFields& fields) {
    fields.Required("vehicleModelVariantId", VehicleModelVariantId);
    fields.Optional("displayName", DisplayName);
    fields.Optional("customPlateName", CustomPlateName);
    fields.Optional("icon", Icon);
}

void VehicleModelDefaultExteriorColor::Read(JsonFields& fields) {
    fields.Required("vehicleModelVariantId", VehicleModelVariantId);
    // The key must be there, but its text may be empty; the lookup of the default colour handles
    // that case.
    fields.Required("colorId", ColorId);
}

void VehicleModelDimensionsInfo::Read(JsonFields& fields) {
    fields.Required("length", Length);
    fields.Required("width", Width);
    fields.Optional("wheelbase", Wheelbase);
    fields.Required("height", Height);
    fields.Optional("center", Center);
    fields.Optional("availableInModelVariants", AvailableInModelVariants);
}

void VehicleGeneralInfo::Read(JsonFields& fields) {
    fields.Required("localizedDescriptionKey", LocalizedDescriptionKey);
    fields.Optional("localizedDescriptionStoreType", LocalizedDescriptionStoreType);
    fields.Optional("availableInModelVariants", AvailableInModelVariants);
}

void VehicleSettings::Read(JsonFields& fields) {
    fields.Required("assetReference", AssetReference);
    fields.Required("addressableGroupName", AddressableGroupName);
    fields.Required("vehicleId", VehicleId);
    fields.Optional("displayName", DisplayName);
    fields.Optional("brand", Brand);
    fields.Optional("icon", Icon);
    fields.Optional("availableModelVariants", AvailableModelVariants);
    fields.Optional("vehicleExteriorMaterials", VehicleExteriorMaterials);
    fields.Optional("vehicleDefaultExteriorColors", VehicleDefaultExteriorColors);
    fields.Optional("availableTriggers", AvailableTriggers);
    fields.Optional("dimensions", Dimensions);
    fields.Optional("generalInfos", GeneralInfos);
    // Having any description switches the general info on, unless the JSON says otherwise in the
    // next read.
    GeneralInfoEnabled = !GeneralInfos.empty();
    fields.Optional("generalInfoEnabled", GeneralInfoEnabled);

    // Checked apart from Required, because a key can be present with an empty text.
    if (VehicleId.empty()) fields.Fail("vehicleId", "must not be empty");
    // An empty name would claim every bundle for this vehicle.
    if (AddressableGroupName.empty()) fields.Fail("addressableGroupName", "must not be empty");
}

}  // namespace corvane
