// Records what the application asked of the simulated device, and lets chosen calls fail.
#pragma once

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace corvane {

class CallJournal {
public:
    // The oldest calls make way, so that a day's run does not grow.
    static constexpr size_t Capacity = 10'000;

    struct Call {
        std::string Name;
        nlohmann::json Arguments;
        bool Failed = false;
    };

    // Every simulated call starts here. If it is to fail, returns the error code that was asked for.
    std::optional<int> Record(const std::string& name, nlohmann::json arguments = nlohmann::json::object());

    // Lets the next `times` calls of that name fail: all of them if negative, none if 0.
    void Fail(const std::string& name, int times = 1, int code = 1);

    const std::deque<Call>& Calls() const { return calls; }
    int Count(std::string_view name) const;
    void Clear() { calls.clear(); }

private:
    struct Failure {
        int Times = 0;
        int Code = 0;
    };

    std::deque<Call> calls;
    std::map<std::string, Failure> failures;
};

}  // namespace corvane
