// The triggers of the vehicle on show. Copies of a list share its entries, on purpose: the trigger service edits the
// live list in place, and whoever holds on to it (a pending pulse, the screensaver) follows it until it is replaced.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/utilities/find_first.h"
#include "model/triggers/trigger_info.h"

namespace corvane {

class TriggerList {
public:
    TriggerList(std::vector<TriggerInfo> triggers = {})
        : entries(std::make_shared<std::vector<TriggerInfo>>(std::move(triggers))) {}

    // Declared so that there is no move, which would leave a list without entries behind.
    TriggerList(const TriggerList&) = default;
    TriggerList& operator=(const TriggerList&) = default;

    TriggerList Clone() const { return *entries; }

    std::vector<TriggerInfo>& Entries() { return *entries; }
    const std::vector<TriggerInfo>& Entries() const { return *entries; }

    // The first entry with that id, or null.
    TriggerInfo* Find(std::string_view id) { return FindFirst(*entries, &TriggerInfo::Id, id); }
    const TriggerInfo* Find(std::string_view id) const { return FindFirst(*entries, &TriggerInfo::Id, id); }

    auto begin() const { return Entries().begin(); }
    auto end() const { return Entries().end(); }

private:
    std::shared_ptr<std::vector<TriggerInfo>> entries;
};

}  // namespace corvane
