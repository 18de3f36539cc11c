/*
 * Reads triggers and trigger groups from JSON. A trigger must give its id and type, and a group
 * its name and id; the rest falls back to the values in the structs.
 */
#include "model/triggers/trigger_info.h"

#include "engine/json/json_reader.h"

namespace corvane {

void TriggerInfo::Read(JsonFields& fields) {
    fields.Optional("displayName", DisplayName);
    fields.Required("id", Id);
    fields.Optional("groupId", GroupId);
    fields.Optional("groupIndex", GroupIndex);
    fields.Optional("iconIndex", IconIndex);
    fields.Required("triggerType", TriggerType);
    fields.Optional("active", Active);
    fields.Optional("infoTitle", InfoTitle);
    fields.Optional("infoText", InfoText);
    fields.Optional("duration", Duration);
    fields.Optional("disabledInUI", DisabledInUI);
    fields.Optional("hiddenInUI", HiddenInUI);
    fields.Optional("localizedNameKey", LocalizedNameKey);
    fields.Optional("localizedDescriptionKey", LocalizedDescriptionKey);
    // Must come after the name key is read and before the flag is. A name key alone switches
    // localization on, while an explicit localizationEnabled of false still wins over it.
    LocalizationEnabled = !LocalizedNameKey.empty();
    fields.Optional("localizationEnabled", LocalizationEnabled);
    fields.Optional("localizedNameStoreType", LocalizedNameStoreType);
    fields.Optional("localizedDescriptionStoreType", LocalizedDescriptionStoreType);
    fields.Optional("availableInModelVariants", AvailableInModelVariants);
}

void TriggerGroup::Read(JsonFields& fields) {
    fields.Required("name", Name);
    fields.Optional("localizationKey", LocalizationKey);
    fields.Required("groupId", GroupId);
    fields.Optional("icon", Icon);
}

}  // namespace corvane
