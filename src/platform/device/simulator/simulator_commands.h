// The commands that the simulator's socket understands. Whoever simulates a piece of hardware adds its own.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/json_reader.h"
#include "engine/lifetime/lifetime.h"

namespace corvane {

// A request is {"command": NAME, ...}. Its answer is {"ok": true, ...} or {"ok": false, "error": TEXT}.
class SimulatorCommands {
public:
    // Adds its results to `answer`; refuses a request by throwing. A field that it does not read is an error.
    using Handler = std::function<void(JsonFields& request, Json& answer)>;

    // Throws std::logic_error if the name is taken.
    void Add(const Lifetime& lifetime, const std::string& name, Handler handler);

    Json Execute(const Json& request);
    std::string ExecuteLine(std::string_view line);

private:
    struct Command {
        Lifetime Owner;
        Handler Run;
    };

    Handler Find(const std::string& name);
    void ForgetEnded();

    std::map<std::string, Command> commands;
};

}  // namespace corvane
