/*
 * Maps names to handlers and turns one line of JSON into one line of answer. ExecuteLine parses,
 * Execute finds and runs the handler, and a standard exception on the way becomes an answer with
 * "ok" false. Commands whose owner has ended are dropped before each addition and search, which
 * frees their names.
 */
#include "platform/device/simulator/simulator_commands.h"

#include <fmt/format.h>

namespace corvane {

void SimulatorCommands::Add(const Lifetime& lifetime, const std::string& name, Handler handler) {
    ForgetEnded();
    if (!commands.emplace(name, Command{lifetime, std::move(handler)}).second) {
        throw std::logic_error(fmt::format("The simulator already has a command '{}'", name));
    }
}

Json SimulatorCommands::Execute(const Json& request) {
    try {
        if (!request.contains("command")) throw std::invalid_argument(R"(Expected a line like {"command": "status"})");
        Json answer{{"ok", true}};
        const JsonContext context{.Source = "request"};
        JsonFields fields(JsonNode(request, context));
        Find(fields.Get("command").As<std::string>())(fields, answer);
        // Only after the handler has run is it known which fields it reads, so its changes are
        // already made when an unknown field is refused.
        fields.RejectUnknown();
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

std::string SimulatorCommands::ExecuteLine(std::string_view line) {
    constexpr bool AllowExceptions = false;
    // A malformed line parses to a discarded value, which contains no "command" and is refused
    // like any other request without one.
    return Execute(Json::parse(line, nullptr, AllowExceptions)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SimulatorCommands::Handler SimulatorCommands::Find(const std::string& name) {
    ForgetEnded();
    if (const auto command = commands.find(name); command != commands.end()) return command->second.Run;

    std::vector<std::string> names;
    names.reserve(commands.size());
    for (const auto& [known, command] : commands) names.push_back(known);
    throw std::invalid_argument(fmt::format("Unknown command '{}'; there are: {}", name, fmt::join(names, ", ")));
}

void SimulatorCommands::ForgetEnded() {
    std::erase_if(commands, [](const auto& entry) { return entry.second.Owner.HasEnded(); });
}

}  // namespace corvane
