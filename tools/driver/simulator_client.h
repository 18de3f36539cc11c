// Sends commands to the simulator of an application that runs in another process.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace corvane {

class SimulatorClient final {
public:
    explicit SimulatorClient(std::filesystem::path deviceFolder) : deviceFolder(std::move(deviceFolder)) {}

    bool IsListening() const;
    // Waits for the answer. Throws std::runtime_error if there is none, or a refusal.
    nlohmann::json Command(const std::string& name, nlohmann::json arguments = nlohmann::json::object()) const;

private:
    std::string Exchange(const std::string& line) const;

    std::filesystem::path deviceFolder;
};

}  // namespace corvane
