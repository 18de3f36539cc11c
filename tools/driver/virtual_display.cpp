#include "driver/virtual_display.h"

#include <sstream>

#include "driver/waiting.h"

namespace corvane {
namespace {

// The server prints its number on a line of its own once it accepts clients.
std::string AnnouncedDisplay(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return ":" + line;
    }
    return "";
}

// Servers that start side by side now and then fail to compile their keymap and quit; another try succeeds.
constexpr int Tries = 3;

}  // namespace

VirtualDisplay::VirtualDisplay(const std::filesystem::path& outputFile) {
    for (int attempt = 1; attempt <= Tries && name.empty(); ++attempt) {
        server.reset();
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten",
                                                "tcp", "-noreset"},
                       outputFile);
        const bool settled = Eventually([this] {
            name = AnnouncedDisplay(server->Output());
            return !name.empty() || !server->IsRunning();
        });
        if (!settled) break;
    }
    if (name.empty()) throw std::runtime_error("Xvfb did not start:\n" + server->Output());
}

}  // namespace corvane
