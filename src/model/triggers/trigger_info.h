// A switchable feature of a vehicle, such as a door, the lights or a set of rims.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/text/enum_names.h"
#include "model/localization/locale.h"

namespace corvane {

class JsonFields;

struct TriggerInfo {
    enum class Type {
        Callback,  // Fires once, and is active only for a short pulse.
        Toggle,
        Cycle,  // At most one of its group is active.
    };

    std::string DisplayName;
    std::string Id;
    std::string GroupId;
    int GroupIndex = 0;
    int IconIndex = 0;
    Type TriggerType = Type::Callback;
    bool Active = false;
    std::string InfoTitle;
    std::string InfoText;
    float Duration = 0;                // Seconds that its effect runs.
    bool DisabledInUI = false;         // Never enters the show state.
    bool HiddenInUI = false;           // In the state, but not listed for the operator.
    bool LocalizationEnabled = false;  // The two keys take the place of the name and the info texts.
    std::string LocalizedNameKey;
    std::string LocalizedDescriptionKey;
    LocalizationStoreType LocalizedNameStoreType = LocalizationStoreType::Generic;
    LocalizationStoreType LocalizedDescriptionStoreType = LocalizationStoreType::Generic;
    std::vector<std::string> AvailableInModelVariants;  // Empty for all.

    bool IsInGroupOf(const TriggerInfo& other) const {
        return (!GroupId.empty() && GroupId == other.GroupId) || GroupIndex == other.GroupIndex;
    }

    static auto Fields(auto& self) {
        return std::tie(self.DisplayName, self.Id, self.GroupId, self.GroupIndex, self.IconIndex, self.TriggerType,
                        self.Active, self.InfoTitle, self.InfoText, self.Duration, self.DisabledInUI, self.HiddenInUI,
                        self.LocalizationEnabled, self.LocalizedNameKey, self.LocalizedDescriptionKey,
                        self.LocalizedNameStoreType, self.LocalizedDescriptionStoreType, self.AvailableInModelVariants);
    }

    void Read(JsonFields& fields);
};
CORVANE_ENUM_NAMES(TriggerInfo::Type, Callback, Toggle, Cycle)

struct TriggerGroup {
    std::string Name;
    std::string LocalizationKey;
    std::string GroupId;
    std::string Icon = "touch_app";  // Of its view's button.

    void Read(JsonFields& fields);
};

}  // namespace corvane
