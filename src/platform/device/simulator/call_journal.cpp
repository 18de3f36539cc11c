#include "platform/device/simulator/call_journal.h"

#include <algorithm>

namespace corvane {

std::optional<int> CallJournal::Record(const std::string& name, nlohmann::json arguments) {
    std::optional<int> code;
    if (const auto failure = failures.find(name); failure != failures.end() && failure->second.Times != 0) {
        code = failure->second.Code;
        if (failure->second.Times > 0) --failure->second.Times;
    }
    if (calls.size() == Capacity) calls.pop_front();
    calls.push_back({name, std::move(arguments), code.has_value()});
    return code;
}

void CallJournal::Fail(const std::string& name, int times, int code) {
    failures[name] = {times, code};
}

int CallJournal::Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(calls, name, &Call::Name));
}

}  // namespace corvane
